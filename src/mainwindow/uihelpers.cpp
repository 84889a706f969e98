#include "mainwindow/uihelpers.h"

#include "core/startup.h"
#include "platform/privatefiles.h"

#include <QDir>
#include <QStandardPaths>

#include <array>

namespace {

const std::array<QString, 4> kFolderNames = {
    QStringLiteral("/ZeloDesk.Slideshow"),
    QStringLiteral("/ZeloDesk.CustomBG"),
    QStringLiteral("/ZeloDesk.RfidLogin"),
    QStringLiteral("/ZeloDesk.Announcement"),
};

} // namespace

QString userDataPath(int kind)
{
    if (kind < 0 || kind >= int(kFolderNames.size()))
        return QString();
    const QString path = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + kFolderNames.at(kind);
    // The folders hold credential lists and what the panels show: their owner's alone, and a
    // folder an earlier run left open is closed.
    if (!Platform::makePrivateFolder(path))
        return QString();
    Platform::tightenToOwner(path);
    return path;
}

QString slideshowDataPath()
{
    return userDataPath(SlideshowData);
}

QString customBackgroundDataPath()
{
    return userDataPath(CustomBackgroundData);
}

QString rfidLoginDataPath()
{
    return userDataPath(RfidLoginData);
}

QString announcementDataPath()
{
    return userDataPath(AnnouncementData);
}

int currentLanguageId()
{
    return Startup::languageIdFromSettings();
}
