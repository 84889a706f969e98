#include "platform/desktopopener.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Platform {

bool openWithDesktop(const QString &absolutePath, int timeoutMs)
{
    const QFileInfo file(absolutePath);
    if (!file.isAbsolute() || !file.isFile()) {
        qWarning() << "Platform::openWithDesktop not an absolute path to a file:" << absolutePath;
        return false;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        qWarning() << "Platform::openWithDesktop no xdg-open on this system";
        return false;
    }
    QProcess process;
    process.setProgram(opener);
    process.setArguments({file.absoluteFilePath()});
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(timeoutMs)) {
        qWarning() << "Platform::openWithDesktop xdg-open did not start:" << process.errorString();
        return false;
    }
    // xdg-open hands the file to the desktop's handler and ends; its exit code says whether a
    // handler took it. A handler that keeps xdg-open waiting has taken the file.
    if (!process.waitForFinished(timeoutMs)) {
        qWarning() << "Platform::openWithDesktop xdg-open still running after" << timeoutMs << "ms; taken as opened";
        process.kill();
        process.waitForFinished(1000);
        return true;
    }
    const bool opened = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!opened)
        qWarning() << "Platform::openWithDesktop xdg-open exit code" << process.exitCode();
    return opened;
}

} // namespace Platform
