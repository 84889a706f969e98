#include "platform/desktopopener.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Platform {

namespace {

// xdg-open, or empty (with a log line) when it is missing or the path is not an absolute path to
// a file.
QString openerFor(const QFileInfo &file, const char *caller)
{
    if (!file.isAbsolute() || !file.isFile()) {
        qWarning() << caller << "not an absolute path to a file:" << file.filePath();
        return {};
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        qWarning() << caller << "no xdg-open on this system";
    return opener;
}

void prepare(QProcess &process, const QString &opener, const QFileInfo &file)
{
    process.setProgram(opener);
    process.setArguments({file.absoluteFilePath()});
    process.setStandardInputFile(QProcess::nullDevice());
}

} // namespace

bool openWithDesktop(const QString &absolutePath, int timeoutMs)
{
    const QFileInfo file(absolutePath);
    const QString opener = openerFor(file, "Platform::openWithDesktop");
    if (opener.isEmpty())
        return false;
    QProcess process;
    prepare(process, opener, file);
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

bool openWithDesktopDetached(const QString &absolutePath)
{
    const QFileInfo file(absolutePath);
    const QString opener = openerFor(file, "Platform::openWithDesktopDetached");
    if (opener.isEmpty())
        return false;
    QProcess process;
    prepare(process, opener, file);
    if (!process.startDetached()) {
        qWarning() << "Platform::openWithDesktopDetached xdg-open did not start:" << process.errorString();
        return false;
    }
    return true;
}

} // namespace Platform
