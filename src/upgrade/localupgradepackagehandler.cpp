/*
 * Runs requests to unpack a package through one agent and keeps the folders the packages land in.
 * A request records its package path, target folder and kind in the single handler object, then
 * hands the work to the agent; the agent answers through the static _on functions, which find the
 * object again by their context pointer, and _end sends the result to the callback for that kind
 * of request. initAgent has to run first, since a request without an agent is dropped without an
 * answer. Deleting goes through _removeDir, which refuses a path that isInsideStore does not
 * accept.
 */
#include "upgrade/localupgradepackagehandler.h"

#include "core/mysetting.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "upgrade/extractzipagent.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int MaxFolderNameLength = 100;
const QString InfoFileName = QStringLiteral("info.xml");

LocalUpgradePackageHandler *handlerInstance = nullptr;

QString storeFolder(const QString &sub)
{
    const QString base = LocalUpgradeFolder::dataFolder();
    if (!LocalUpgradePackageHandler::_ensureFolder(base, sub))
        return {};
    const QString path = base + u'/' + sub;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Names of ASCII letters, digits, dot, underscore and hyphen pass, so no separator can turn a name
// into a path. A name ending in PartSuffix is refused because listPackageFolders would leave its
// folder out.
bool isPlainFolderName(const QString &name)
{
    if (name.isEmpty() || name.size() > MaxFolderNameLength || name == QLatin1String(".")
        || name == QLatin1String("..") || name.endsWith(QLatin1String(LocalUpgradePackageHandler::PartSuffix)))
        return false;
    for (const QChar c : name) {
        const bool plain = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
                        || c == u'.' || c == u'_' || c == u'-';
        if (!plain)
            return false;
    }
    return true;
}

// True when path is root or lies under it with no symbolic link on the way down from root.
bool liesUnder(const QString &path, const QString &root, bool allowRoot)
{
    if (root.isEmpty())
        return false;
    const QFileInfo rootInfo(root);
    if (rootInfo.isSymLink() || !rootInfo.isDir())
        return false;
    // cleanPath folds ".." away before the comparison, so "tmp/../x" counts as outside.
    const QString rootAbsolute = QDir::cleanPath(rootInfo.absoluteFilePath());
    const QString rootCanonical = rootInfo.canonicalFilePath();
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // The root is tried as given and with its links resolved, as callers may use either spelling.
    // The slash added to the base keeps "/d/tmpInfo/a" from passing as something below "/d/tmp".
    for (const QString &base : {rootAbsolute, rootCanonical}) {
        if (absolute == base)
            return allowRoot;
        if (absolute.startsWith(base + u'/')) {
            rest = absolute.mid(base.size() + 1);
            break;
        }
    }
    if (rest.isEmpty())
        return false;
    QString walked = rootCanonical;
    for (const QString &part : rest.split(u'/', Qt::SkipEmptyParts)) {
        walked += u'/' + part;
        const QFileInfo info(walked);
        // Asked before exists(), which follows links and would report a dangling link as simply
        // missing.
        if (info.isSymLink())
            return false;
        // Nothing can exist below a missing part, so the rest needs no check.
        if (!info.exists())
            break;
    }
    return true;
}

// Empties the folder depth first and leaves the folder itself to the caller. It stops at the first
// entry that cannot be removed; what went before stays deleted.
bool removeTree(const QString &path)
{
    // Hidden and system entries must be listed too, because rmdir fails on a folder that still
    // holds one.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A link is removed, never what it points to.
        const bool removed = info.isDir() && !info.isSymLink()
                               ? removeTree(info.filePath()) && QDir().rmdir(info.filePath())
                               : QFile::remove(info.filePath());
        if (!removed)
            return false;
    }
    return true;
}

} // namespace

QString LocalUpgradePackageHandler::packagePassPhrase()
{
    return MySetting::getInstance()->get(QLatin1String(PassPhraseKey), QLatin1String(DefaultPassPhrase));
}

LocalUpgradePackageHandler *LocalUpgradePackageHandler::getInstance()
{
    if (!handlerInstance)
        handlerInstance = new LocalUpgradePackageHandler;
    return handlerInstance;
}

void LocalUpgradePackageHandler::initAgent()
{
    if (_agent)
        return;
    _agent = new __LocalUpgradeHandler::_ExtractZipAgent;
    _agent->setCallbacks(this, _onBegin, _onProgress, _onEnd, _onTarget);
    // The thread must be gone before the application object is, or it would outlive its events.
    qAddPostRoutine(_destroyAgent);
}

void LocalUpgradePackageHandler::_destroyAgent()
{
    if (!handlerInstance)
        return;
    delete handlerInstance->_agent;
    // With the pointer cleared, later requests return early and isExtracting answers false.
    handlerInstance->_agent = nullptr;
}

// The context is kept as a bare pointer, so its owner has to reset the callback with null before
// it goes away.
void LocalUpgradePackageHandler::setPackageInfoCallback(PackageInfoCallback fn, void *context)
{
    _packageInfoCallback = fn;
    _packageInfoContext = context;
}

void LocalUpgradePackageHandler::setProgressCallback(ProgressCallback fn, void *context)
{
    _progressCallback = fn;
    _progressContext = context;
}

void LocalUpgradePackageHandler::setFinishedCallback(FinishedCallback fn, void *context)
{
    _finishedCallback = fn;
    _finishedContext = context;
}

void LocalUpgradePackageHandler::setFreeSpaceProvider(FreeSpaceProvider fn, void *context)
{
    _freeSpaceProvider = fn;
    _freeSpaceContext = context;
}

void LocalUpgradePackageHandler::extractPackageInfo(const QString &packagePath, const QString &password)
{
    if (!_agent || _agent->isBusy())
        return;
    // The folder is removed whole and made again by the next tmpInfoFolderPath call, so that _end
    // does not read an info.xml left by an earlier package.
    _removeDir(tmpInfoFolderPath(), true);
    _packagePath = packagePath;
    _targetFolder = tmpInfoFolderPath();
    _infoMode = true;
    _agent->requestExtractZip(packagePath, _targetFolder, password, InfoFileName, _freeSpaceProvider,
                              _freeSpaceContext);
}

void LocalUpgradePackageHandler::extractPackage(const QString &packagePath, const QString &password,
                                                const QString &target)
{
    // A request while one runs is dropped before it can change what the running one reports.
    if (!_agent || _agent->isBusy())
        return;
    _packagePath = packagePath;
    _targetFolder = target;
    // The name comes from the last information read successfully, so an id "ZB-B8_2.1" unpacks
    // into tmp/ZB-B8_2.1. Without an id the file name is used; one like "my pack.zpkg" holds a
    // space and becomes a hashed name.
    if (_targetFolder.isEmpty()) {
        const QString id = _packageInfo.package_id;
        const QString name = packageFolderName(id.isEmpty() ? QFileInfo(packagePath).fileName() : id);
        const QString tmp = tmpFolderPath();
        if (!tmp.isEmpty() && _ensureFolder(tmp, name))
            _targetFolder = tmp + u'/' + name;
    }
    _infoMode = false;
    _agent->requestExtractZip(packagePath, _targetFolder, password, QString(), _freeSpaceProvider,
                              _freeSpaceContext);
}

void LocalUpgradePackageHandler::cancelExtract()
{
    if (_agent)
        _agent->requestCancel();
}

bool LocalUpgradePackageHandler::isExtracting() const
{
    return _agent && _agent->isBusy();
}

QString LocalUpgradePackageHandler::tmpFolderPath()
{
    return storeFolder(QStringLiteral("tmp"));
}

QString LocalUpgradePackageHandler::tmpInfoFolderPath()
{
    return storeFolder(QStringLiteral("tmpInfo"));
}

bool LocalUpgradePackageHandler::_ensureFolder(const QString &base, const QString &sub)
{
    const QString path = QString(base + u'/' + sub).replace(u'\\', u'/');
    return QFileInfo(path).isDir() || QDir(base).mkpath(sub);
}

bool LocalUpgradePackageHandler::clearFolder(const QString &path)
{
    return _removeDir(path, true);
}

bool LocalUpgradePackageHandler::_removeDir(const QString &path, bool removeSelf)
{
    qDebug().noquote() << "_removeDir" << '"' + path + '"' << (removeSelf ? "true" : "false");
    const QFileInfo info(path);
    // A missing folder counts as removed. A dangling link does not exist() either, but must go on
    // to the refusal below.
    if (!info.exists() && !info.isSymLink()) {
        qDebug() << "_removeDir result" << "true";
        return true;
    }
    // The info folder itself may be removed here, while tmp itself may not.
    if (!isInsideStore(path, true) || info.isSymLink() || !info.isDir()) {
        qWarning().noquote() << "_removeDir refused, not a folder of the package store:" << '"' + path + '"';
        return false;
    }
    bool result = removeTree(path);
    if (result && removeSelf)
        result = QDir().rmdir(path);
    qDebug() << "_removeDir result" << (result ? "true" : "false");
    return result;
}

// Adds up file lengths, not occupied disk blocks; links are neither counted nor followed, and a
// missing folder gives 0.
qint64 LocalUpgradePackageHandler::folderSize(const QString &path)
{
    qint64 size = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

QStringList LocalUpgradePackageHandler::listPackageFolders()
{
    const QString tmp = tmpFolderPath();
    if (tmp.isEmpty())
        return {};
    QStringList folders;
    // Hidden is needed since a package id may begin with a dot. Sorting by time puts the latest
    // change first.
    const QFileInfoList entries = QDir(tmp).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Time);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && !entry.fileName().endsWith(QLatin1String(PartSuffix)))
            folders << entry.absoluteFilePath();
    }
    return folders;
}

qint64 LocalUpgradePackageHandler::getDiskFreeSpaceInGB(qint64 bytes)
{
    const qint64 megabytes = bytes / 1048576;
    qDebug() << "getDiskFreeSpaceInGB drive space: " << megabytes << "MB";
    return megabytes;
}

QString LocalUpgradePackageHandler::packageFolderName(const QString &packageId)
{
    if (isPlainFolderName(packageId))
        return packageId;
    // The same id leads to the same folder each time. Eight characters of prefix and 32 hex digits
    // make 40, within MaxFolderNameLength, and neither form can end in PartSuffix.
    return QStringLiteral("package-")
         + QString::fromLatin1(QCryptographicHash::hash(packageId.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool LocalUpgradePackageHandler::isInsideStore(const QString &path, bool allowInfoRoot)
{
    const QString data = LocalUpgradeFolder::dataFolder();
    return liesUnder(path, data + QLatin1String("/tmp"), false)
        || liesUnder(path, data + QLatin1String("/tmpInfo"), allowInfoRoot);
}

void LocalUpgradePackageHandler::_onBegin(void *context, int entryCount, qint64, qint64 extractedSize)
{
    auto *self = static_cast<LocalUpgradePackageHandler *>(context);
    qDebug() << "LocalUpgradePackageHandler::_begin" << entryCount << extractedSize;
    self->_extractedSize = extractedSize;
}

void LocalUpgradePackageHandler::_onProgress(void *context, int entryCount, int entryIndex, qint64 entrySize,
                                             qint64 entryDone)
{
    auto *self = static_cast<LocalUpgradePackageHandler *>(context);
    if (self->_progressCallback)
        self->_progressCallback(self->_progressContext, entryCount, entryIndex, entrySize, entryDone);
}

void LocalUpgradePackageHandler::_onTarget(void *context, const QString &folder)
{
    // From here on targetFolder() names the folder really used, so this has to arrive before
    // _onEnd for the finished callback to see it.
    static_cast<LocalUpgradePackageHandler *>(context)->_targetFolder = folder;
}

void LocalUpgradePackageHandler::_onEnd(void *context, int result)
{
    static_cast<LocalUpgradePackageHandler *>(context)->_end(result);
}

void LocalUpgradePackageHandler::_end(int result)
{
    qDebug() << "LocalUpgradePackageHandler::_end" << result;
    if (!_infoMode) {
        if (_finishedCallback)
            _finishedCallback(_finishedContext, result);
        return;
    }
    // Cleared before a callback runs, since one that starts a new information request sets the
    // flag again.
    _infoMode = false;
    if (result != 0) {
        if (_packageInfoCallback)
            _packageInfoCallback(_packageInfoContext, result, nullptr);
        return;
    }
    LocalUpgradeHelperFunc::PackageInfoXmlValue value;
    // An info.xml that cannot be read is reported as NothingToUnpack although the unpacking itself
    // succeeded, and _packageInfo keeps the previous package.
    if (!LocalUpgradeHelperFunc::getPackageInfoXmlValue(_targetFolder + u'/' + InfoFileName, &value)) {
        if (_packageInfoCallback)
            _packageInfoCallback(_packageInfoContext, NothingToUnpack, nullptr);
        return;
    }
    PackageInfo info;
    info.package_id = value.package_id;
    info.package_name = value.package_name;
    info.series = value.series;
    info.model = value.model;
    info.sw_edition = value.entry_list.isEmpty() ? QString() : value.entry_list.first().sw_edition;
    info.bsp_version_from = value.bsp_version_from;
    info.bsp_version_to = value.bsp_version_to;
    info.sw_version = value.sw_version;
    // Length of the package file as it lies on disk, not of what it unpacks to.
    info.package_size = QFileInfo(_packagePath).size();
    info.extracted_size = _extractedSize;
    // Stored before the callback, so a callback that asks packageInfo() or starts extractPackage
    // gets the new id. The pointer passed on is to a local and is valid only during the call.
    _packageInfo = info;
    if (_packageInfoCallback)
        _packageInfoCallback(_packageInfoContext, 0, &info);
}
