/*
 * Keeps folders and files to their owner. The two functions work on one given path, while
 * OwnerOnlyCreation changes the umask from its construction to its destruction.
 */
#include "platform/privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Platform {

bool makePrivateFolder(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    // Walk down from the root, creating what is missing: mkdir's mode can only lose bits to the
    // umask, and the chmod restores the owner's.
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString current;
    for (const QString &part : parts) {
        current += u'/' + part;
        if (QFileInfo(current).isDir())
            continue;
        const QByteArray native = QFile::encodeName(current);
        // Another process may create the folder between the check above and this call; mkdir then
        // fails, but the walk goes on.
        if (::mkdir(native.constData(), S_IRWXU) != 0 && !QFileInfo(current).isDir())
            return false;
        ::chmod(native.constData(), S_IRWXU);
    }
    return QFileInfo(absolute).isDir();
}

bool tightenToOwner(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // lstat reports a symbolic link itself. Links are refused because chmod would follow them to
    // their target.
    if (::lstat(native.constData(), &status) != 0 || S_ISLNK(status.st_mode))
        return false;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return false;
    // Anything but a folder loses the execute bit as well: a 0755 file becomes 0600.
    const mode_t wanted = S_ISDIR(status.st_mode) ? S_IRWXU : (S_IRUSR | S_IWUSR);
    return ::chmod(native.constData(), wanted) == 0;
}

// umask returns the mask it replaces, which the destructor puts back; nested objects must
// therefore end in reverse order.
OwnerOnlyCreation::OwnerOnlyCreation()
    : _previous(::umask(S_IRWXG | S_IRWXO))
{
}

OwnerOnlyCreation::~OwnerOnlyCreation()
{
    ::umask(_previous);
}

} // namespace Platform
