/*
 * Lists running programs by walking the numbered folders of /proc. For each one, imageNames first
 * lets _shares decide whether the process belongs in the list, then imageNameOf finds its name.
 * The filter compares the public folder worked out from the process's own environment with the one
 * given at construction; with none given, every process passes.
 */
#include "platform/processlister.h"

#include "platform/environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <unistd.h>

namespace Platform {

namespace {

QString fileName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

QString imageNameOf(const QString &processDir)
{
    // The kernel appends " (deleted)" to the link's target once the executable is gone, so
    // /opt/app (deleted) must still give app.
    QString exe = QFile::symLinkTarget(processDir + QStringLiteral("/exe"));
    // A program replaced on disk while it runs still runs under its name.
    static const QString deleted = QStringLiteral(" (deleted)");
    if (exe.endsWith(deleted))
        exe.chop(deleted.size());
    if (!exe.isEmpty())
        return fileName(exe);

    // Arguments are separated by NUL bytes, so the text before the first one is the program as it
    // was called. Kernel threads have an empty command line and fall through to comm, whose
    // closing newline is trimmed.
    const QByteArray cmdline = readSmallFile(processDir + QStringLiteral("/cmdline"));
    const QByteArray argv0 = cmdline.left(cmdline.indexOf('\0'));
    if (!argv0.isEmpty())
        return fileName(QString::fromLocal8Bit(argv0));

    return QString::fromLocal8Bit(readSmallFile(processDir + QStringLiteral("/comm"))).trimmed();
}

// An environment holds a few kilobytes; a process that has more is not one of ours.
constexpr qint64 MaxEnvironmentSize = 1024 * 1024;

QProcessEnvironment environmentOf(const QString &processDir)
{
    QProcessEnvironment environment;
    QFile file(processDir + QStringLiteral("/environ"));
    if (!file.open(QIODevice::ReadOnly))
        return environment;
    const QByteArray data = file.read(MaxEnvironmentSize);
    for (const QByteArray &entry : data.split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        // Skips the empty piece after the last NUL, where indexOf gives -1, and entries without a
        // name.
        if (equals > 0)
            environment.insert(QString::fromLocal8Bit(entry.left(equals)), QString::fromLocal8Bit(entry.mid(equals + 1)));
    }
    return environment;
}

} // namespace

// The folder is cleaned as publicFolderIn cleans its result, because _shares compares the two as
// text.
ProcProcessLister::ProcProcessLister(const QString &procRoot, const QString &publicFolder)
    : _procRoot(procRoot)
    , _publicFolder(publicFolder.isEmpty() ? QString() : QDir::cleanPath(publicFolder))
{
}

bool ProcProcessLister::_shares(const QString &processDir) const
{
    if (_publicFolder.isEmpty())
        return true;
    // A process belongs to the user who owns its folder in /proc.
    if (QFileInfo(processDir).ownerId() != ::getuid())
        return false;
    // An unreadable environ file gives an empty environment and so an empty folder, which never
    // equals _publicFolder here: such a process is left out.
    return publicFolderIn(environmentOf(processDir)) == _publicFolder;
}

// Names are added to what the list already holds; it is not cleared first.
bool ProcProcessLister::imageNames(QStringList *names)
{
    QDir root(_procRoot);
    if (!root.exists())
        return false;
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // Folders such as /proc/sys are not processes; only a name that is a whole number is a
        // process id.
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        if (!_shares(root.filePath(entry)))
            continue;
        // A process that ends while we look simply yields no name.
        const QString name = imageNameOf(root.filePath(entry));
        if (!name.isEmpty())
            names->append(name);
    }
    return true;
}

std::shared_ptr<ProcessLister> systemProcessLister()
{
    static const std::shared_ptr<ProcessLister> lister = std::make_shared<ProcProcessLister>();
    return lister;
}

std::shared_ptr<ProcessLister> ownProcessLister()
{
    // Built anew on each call, so the public folder is worked out again, and created if missing
    // when PUBLIC is not set.
    return std::make_shared<ProcProcessLister>(QStringLiteral("/proc"), publicFolder());
}

} // namespace Platform
