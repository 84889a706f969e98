#include "platform/desktopopener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

namespace Platform {

bool openWithDefaultApplication(const QString &path)
{
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened)
        qWarning() << "Platform: no application opens" << path;
    return opened;
}

} // namespace Platform
