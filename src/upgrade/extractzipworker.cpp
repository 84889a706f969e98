#include "upgrade/extractzipworker.h"

#include "localupgrade/localupgradehelperfunc.h"
#include "upgrade/myquazipfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <quazip.h>
#include <quazipfileinfo.h>
#include <unzip.h>

#include <limits>
#include <memory>

namespace __LocalUpgradeHandler {

namespace {

using Handler = LocalUpgradePackageHandler;

const QString InfoFileName = QStringLiteral("info.xml");
// Tries of "<folder>-2", "<folder>-3", ... before a package is refused for want of a folder name.
constexpr int MaxFolderTries = 1000;

// A flat package holds bare file names only: anything that could name a folder, climb out of the
// target or be read differently by another program is refused before a byte is written.
bool isBareFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

qint64 saturatedAdd(qint64 a, quint64 b)
{
    const quint64 room = quint64(std::numeric_limits<qint64>::max() - a);
    return b >= room ? std::numeric_limits<qint64>::max() : a + qint64(b);
}

// The zip reader's code, never 0 for a failure it did not explain.
int readerError(int code)
{
    return code != UNZ_OK ? code : UNZ_BADZIPFILE;
}

// The nearest folder of path that exists, for asking about its filesystem.
QString existingFolder(const QString &path)
{
    QFileInfo info(path);
    while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info.setFile(info.absolutePath());
    return info.absoluteFilePath();
}

qint64 systemFreeSpace(void *, const QString &folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

bool isEmptyPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink()
        && QDir(info.absoluteFilePath())
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               .isEmpty();
}

QByteArray readFileBounded(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(LocalUpgradeHelperFunc::MaxPackageInfoFileSize + 1);
}

// The package's own info.xml, read into memory; empty when it has none or it cannot be read.
QByteArray packageInfoFile(QuaZip &zip, const QByteArray &password)
{
    if (!zip.setCurrentFile(InfoFileName, QuaZip::csSensitive))
        return {};
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info) || info.uncompressedSize > quint64(LocalUpgradeHelperFunc::MaxPackageInfoFileSize))
        return {};
    MyQuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly, password.constData()))
        return {};
    QByteArray data = entry.read(LocalUpgradeHelperFunc::MaxPackageInfoFileSize + 1);
    entry.close();
    if (entry.getZipError() != UNZ_OK || quint64(data.size()) != info.uncompressedSize)
        return {};
    return data;
}

} // namespace

void _ExtractZipWorker::slot_onExtractZipRequest(QString filename, QString extract_to, QString password,
                                                 QString specific_target)
{
    _busy = true;
    _cancel = false;
    _targetFolder = extract_to;
    const std::unique_ptr<char[]> buffer(new char[BufferSize]);
    const int result = _unzipFile(filename, extract_to, password, specific_target, buffer.get());
    _emitProgress(0, 0, 0, -1, QString(), 0, 0, result, true);
    _busy = false;
    _cancel = false;
}

void _ExtractZipWorker::slot_onCancelRequest()
{
    qDebug() << "_ExtractZipWorker::slot_onCancelRequest busy" << _busy;
    if (_busy)
        _cancel = true;
}

int _ExtractZipWorker::_unzipFile(const QString &filename, const QString &extract_to, const QString &password,
                                  const QString &specific_target, char *buffer)
{
    const QString source = QString(filename).replace(u'\\', u'/');
    QString target = QString(extract_to).replace(u'\\', u'/');
    while (target.size() > 1 && target.endsWith(u'/'))
        target.chop(1);
    const bool infoMode = !specific_target.isEmpty();
    // An empty target would be the root folder; a whole package goes into the store and nowhere
    // else, so that a failure can only ever remove what the package itself brought.
    if (target.isEmpty() || !Handler::isInsideStore(target, infoMode)) {
        qWarning().noquote() << "_unzipFile refused target" << '"' + target + '"';
        return Handler::CannotWrite;
    }

    QuaZip zip(source);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning().noquote() << "_unzipFile cannot open" << '"' + source + '"' << zip.getZipError();
        return readerError(zip.getZipError());
    }
    const QByteArray secret = password.toUtf8();
    Sizes sizes;
    int result = _scan(zip, specific_target, sizes);

    QString folder = target;
    if (result == 0 && !infoMode) {
        result = _chooseFolder(zip, secret, folder);
        if (result == 0 && folder.isEmpty()) {
            zip.close();
            return 0; // this very package is already in the store
        }
    }
    if (result == 0)
        result = _checkFreeSpace(target, sizes.sum);

    // A whole package is written under a name the store never lists and only gets its real name
    // once its last entry was closed cleanly.
    const QString staging = infoMode ? folder : folder + QLatin1String(Handler::PartSuffix);
    if (result == 0 && !infoMode) {
        if (QFileInfo(staging).exists() || QFileInfo(staging).isSymLink()) {
            if (!Handler::_removeDir(staging, true))
                result = Handler::CannotWrite;
        }
        if (result == 0 && !QDir().mkdir(staging, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            qWarning().noquote() << "_unzipFile cannot make" << '"' + staging + '"';
            result = Handler::CannotWrite;
        }
    }
    if (result == 0) {
        _emitProgress(sizes.count, sizes.toUnpack, sizes.sum, -1, QString(), 0, 0, 0, false);
        result = _writeEntries(zip, secret, staging, specific_target, sizes, buffer);
    }
    zip.close();

    if (infoMode) {
        if (result != 0)
            Handler::_removeDir(folder, true);
        return result;
    }
    if (result == 0) {
        // The requested folder may stand empty, made by the handler to see that it can be made.
        if (QFileInfo(folder).isDir())
            QDir().rmdir(folder);
        if (!QDir().rename(staging, folder)) {
            qWarning().noquote() << "_unzipFile cannot rename" << '"' + staging + '"' << "to" << '"' + folder + '"';
            result = Handler::CannotWrite;
        }
    }
    if (result != 0) {
        if (QFileInfo(staging).exists())
            Handler::_removeDir(staging, true);
        if (isEmptyPlainFolder(QFileInfo(target)))
            QDir().rmdir(target);
        return result;
    }
    if (folder != target)
        Q_EMIT sig_target(folder);
    return 0;
}

int _ExtractZipWorker::_scan(QuaZip &zip, const QString &specific_target, Sizes &sizes)
{
    sizes.count = zip.getEntriesCount();
    if (sizes.count <= 0 || sizes.count > MaxEntries) {
        qWarning() << "_unzipFile entry count" << sizes.count;
        return Handler::NothingToUnpack;
    }
    if (!zip.goToFirstFile())
        return Handler::NothingToUnpack;
    do {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            qWarning() << "_unzipFile cannot retrieve file info";
            return readerError(zip.getZipError());
        }
        if (!isBareFileName(info.name)) {
            qWarning() << "_unzipFile entry is not a plain file name" << info.name;
            return Handler::CannotWrite;
        }
        sizes.sum = saturatedAdd(sizes.sum, info.uncompressedSize);
        if (!specific_target.isEmpty() && info.name == specific_target) {
            // The one entry read into memory afterwards is the package information.
            if (info.uncompressedSize > quint64(LocalUpgradeHelperFunc::MaxPackageInfoFileSize)) {
                qWarning() << "_unzipFile" << info.name << "too large" << info.uncompressedSize;
                return Handler::NothingToUnpack;
            }
            sizes.toUnpack = qint64(info.uncompressedSize);
        }
    } while (zip.goToNextFile());
    if (zip.getZipError() != UNZ_OK) {
        qWarning() << "_unzipFile cannot retrieve file info";
        return zip.getZipError();
    }
    if (specific_target.isEmpty())
        sizes.toUnpack = sizes.sum;
    return sizes.toUnpack == 0 ? Handler::NothingToUnpack : 0;
}

// Settles the folder a whole package goes into: the requested one when it is free, a fresh
// "<folder>-N" when it holds anything else, or none at all (folder emptied) when a folder already
// holds this very package, as its info.xml tells.
int _ExtractZipWorker::_chooseFolder(QuaZip &zip, const QByteArray &password, QString &folder)
{
    const QString requested = folder;
    QByteArray packageInfo;
    bool infoRead = false;
    for (int n = 1; n <= MaxFolderTries; ++n) {
        const QString candidate = n == 1 ? requested : requested + u'-' + QString::number(n);
        const QFileInfo info(candidate);
        if (!info.exists() && !info.isSymLink()) {
            folder = candidate;
            return 0;
        }
        if (isEmptyPlainFolder(info)) {
            folder = candidate;
            return 0;
        }
        if (!info.isDir() || info.isSymLink())
            continue;
        if (!infoRead) {
            packageInfo = packageInfoFile(zip, password);
            infoRead = true;
        }
        if (!packageInfo.isEmpty() && readFileBounded(candidate + u'/' + InfoFileName) == packageInfo) {
            qDebug().noquote() << "_unzipFile package already in" << '"' + candidate + '"';
            if (candidate != requested)
                Q_EMIT sig_target(candidate);
            folder.clear();
            return 0;
        }
    }
    qWarning().noquote() << "_unzipFile no free folder for" << '"' + requested + '"';
    return Handler::CannotWrite;
}

int _ExtractZipWorker::_checkFreeSpace(const QString &folder, qint64 sum)
{
    LocalUpgradePackageHandler::FreeSpaceProvider provider = _freeSpace ? _freeSpace : systemFreeSpace;
    const QString where = existingFolder(folder);
    qint64 free = provider(_freeSpaceContext, where);
    if (free < 0) {
        qWarning().noquote() << "ERROR: cannot read the free space of" << '"' + where + '"';
        free = 0;
    }
    if (Handler::getDiskFreeSpaceInGB(free) < Handler::getDiskFreeSpaceInGB(sum)) {
        qWarning() << "_unzipFile ERROR: Less than the recommended amount of free space available!";
        return Handler::NotEnoughSpace;
    }
    return 0;
}

int _ExtractZipWorker::_writeEntries(QuaZip &zip, const QByteArray &password, const QString &folder,
                                     const QString &specific_target, const Sizes &sizes, char *buffer)
{
    if (!zip.goToFirstFile())
        return readerError(zip.getZipError());
    int index = 0;
    do {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            qWarning() << "_unzipFile cannot retrieve file info";
            return readerError(zip.getZipError());
        }
        qDebug() << "_unzipFile info" << info.name << info.uncompressedSize << info.compressedSize;
        if (!specific_target.isEmpty() && info.name != specific_target) {
            qDebug() << "_unzipFile not specific target, ignore";
            ++index;
            continue;
        }
        // The scan saw every name, but the central directory is read again here.
        if (!isBareFileName(info.name))
            return Handler::CannotWrite;
        MyQuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly, password.constData())) {
            qWarning() << "_unzipFile cannot open zip file" << info.name;
            return readerError(entry.getZipError());
        }
        const int result = _writeEntry(entry, folder + u'/' + info.name, index, info.name,
                                       qint64(qMin(info.uncompressedSize, quint64(std::numeric_limits<qint64>::max()))),
                                       sizes, buffer);
        if (result != 0)
            return result;
        ++index;
    } while (zip.goToNextFile());
    return zip.getZipError() == UNZ_END_OF_LIST_OF_FILE || zip.getZipError() == UNZ_OK ? 0 : zip.getZipError();
}

int _ExtractZipWorker::_writeEntry(MyQuaZipFile &entry, const QString &path, int index, const QString &name,
                                   qint64 size, const Sizes &sizes, char *buffer)
{
    QFile output(path);
    if ((output.exists() || QFileInfo(path).isSymLink()) && !output.remove()) {
        qWarning() << "_unzipFile cannot remove duplicate file" << name;
        entry.close();
        return Handler::CannotWrite;
    }
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning() << "_unzipFile cannot open write file" << name;
        entry.close();
        return Handler::CannotWrite;
    }
    _emitProgress(sizes.count, sizes.toUnpack, sizes.sum, index, name, size, 0, 0, false);
    qint64 done = 0;
    for (;;) {
        const qint64 read = entry.readData(buffer, BufferSize);
        if (read < 0) {
            const int code = readerError(entry.getZipError());
            qWarning("error %d with zipfile in unzReadCurrentFile\n", code);
            _emitProgress(sizes.count, sizes.toUnpack, sizes.sum, index, name, size, done, code, false);
            output.close();
            entry.close();
            return code;
        }
        if (read == 0)
            break;
        // The reader stops at the declared size itself; this keeps that promise whatever it does.
        if (read > size - done) {
            qWarning() << "_unzipFile entry larger than its header says" << name;
            output.close();
            entry.close();
            return UNZ_BADZIPFILE;
        }
        if (output.write(buffer, read) != read) {
            qWarning("error in writing extracted file\n");
            output.close();
            entry.close();
            return Handler::CannotWrite;
        }
        done += read;
        if (_emitProgress(sizes.count, sizes.toUnpack, sizes.sum, index, name, size, done, 0, false)) {
            output.close();
            entry.close();
            return Handler::Cancelled;
        }
    }
    const bool flushed = output.flush();
    output.close();
    // Closing the entry is where the reader compares the CRC of what it handed out.
    entry.close();
    if (entry.getZipError() != UNZ_OK) {
        qWarning() << "_unzipFile entry damaged" << name << entry.getZipError();
        return entry.getZipError();
    }
    if (done != size) {
        qWarning() << "_unzipFile entry shorter than its header says" << name << done << size;
        return UNZ_BADZIPFILE;
    }
    if (!flushed || output.error() != QFileDevice::NoError)
        return Handler::CannotWrite;
    return 0;
}

bool _ExtractZipWorker::_emitProgress(int count, qint64 toUnpack, qint64 sum, int index, const QString &name,
                                      qint64 size, qint64 done, int result, bool final)
{
    bool send = true;
    if (index >= 0 && !final) {
        const qint64 last = index == _lastIndex ? _lastBytes : 0;
        send = done == size || done - last > ProgressThreshold;
    }
    if (send) {
        if (index < 0 || final) {
            _lastIndex = -1;
            _lastBytes = 0;
        } else {
            _lastIndex = index;
            _lastBytes = done;
        }
        Q_EMIT sig_progress(QVariantList{count, toUnpack, sum, index, name, size, done, result, final});
    }
    // This is where a cancel request queued to this thread is delivered. The request itself is
    // one of the thread's posted events, and a nested event pass does not always deliver events
    // posted after it began, so the worker's own queue is emptied explicitly.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return _cancel;
}

} // namespace __LocalUpgradeHandler
