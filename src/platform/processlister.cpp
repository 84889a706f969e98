#include "platform/processlister.h"

#include <QDir>
#include <QFile>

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
    QString exe = QFile::symLinkTarget(processDir + QStringLiteral("/exe"));
    // A program replaced on disk while it runs still runs under its name.
    static const QString deleted = QStringLiteral(" (deleted)");
    if (exe.endsWith(deleted))
        exe.chop(deleted.size());
    if (!exe.isEmpty())
        return fileName(exe);

    const QByteArray cmdline = readSmallFile(processDir + QStringLiteral("/cmdline"));
    const QByteArray argv0 = cmdline.left(cmdline.indexOf('\0'));
    if (!argv0.isEmpty())
        return fileName(QString::fromLocal8Bit(argv0));

    return QString::fromLocal8Bit(readSmallFile(processDir + QStringLiteral("/comm"))).trimmed();
}

} // namespace

ProcProcessLister::ProcProcessLister(const QString &procRoot)
    : _procRoot(procRoot)
{
}

bool ProcProcessLister::imageNames(QStringList *names)
{
    QDir root(_procRoot);
    if (!root.exists())
        return false;
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric)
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

} // namespace Platform
