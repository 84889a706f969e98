/*
 * Keeps the user's home-screen pictures in memory and their copies in one folder described by
 * index.xml. loadImages() queues a request to the worker, which reads and shrinks the pictures on
 * the separate thread, copies them when asked, and answers with signals. Those arrive queued in
 * the two slots, so the hashes are filled on the thread the cache lives in and need no lock. The
 * index is read and written directly on the caller's thread. Construction tidies the folder before
 * the first request can be queued.
 */
#include "content/homescreenimagecache.h"

#include "core/copier.h"
#include "core/textutils.h"
#include "devopt/devicexmldata.h"
#include "mainwindow/uihelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QXmlStreamReader>

Q_LOGGING_CATEGORY(lcImageCache, "zelo.content.homescreen")

namespace __homescreenconfig {

namespace {

const QString IndexFileName = QStringLiteral("index.xml");

bool isPictureName(const QString &name)
{
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".jpg"))
        || lower.endsWith(QLatin1String(".jpeg")) || lower.endsWith(QLatin1String(".bmp"));
}

QByteArray readWhole(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

ImageCacheHandler *s_instance = nullptr;

// Resets the pointer as well, so getInstance() never hands out a deleted cache.
void destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

} // namespace

// Works on local copies and writes the two output arguments only on success, so a rejected index
// leaves the caller's values alone. An index holding just a preload element is valid: it gives an
// empty list and leaves durationDays unchanged.
bool readBackgroundIndex(const QByteArray &data, const QString &folder, QStringList &cachedPaths,
                         int &durationDays)
{
    // The index names its copies by absolute path; a name that leads out of the folder is not
    // ours to read or delete, so it is dropped rather than trusted.
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("home-screen-background"))
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    QStringList paths;
    int days = durationDays;
    bool userDefined = false;
    bool known = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("preload")) {
            known = true;
            xml.skipCurrentElement();
            continue;
        }
        if (xml.name() != QLatin1String("user-defined")) {
            xml.skipCurrentElement();
            continue;
        }
        known = userDefined = true;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("duration")) {
                bool isNumber = false;
                const int value = xml.readElementText().toInt(&isNumber, 10);
                if (!isNumber)
                    return false;
                days = value;
            } else if (xml.name() == QLatin1String("item")) {
                const QString name = xml.attributes().value(QLatin1String("name")).toString();
                // The name must be read before this call, because skipping moves the reader past
                // the start tag that holds the attributes.
                xml.skipCurrentElement();
                if (name.isEmpty())
                    continue;
                const QFileInfo info(QDir::cleanPath(QDir::isAbsolutePath(name) ? name : QDir(folder).filePath(name)));
                // canonicalFilePath() is empty for a directory that does not exist, so an empty
                // result is refused before the comparison; otherwise two missing directories would
                // count as equal. With the folder /h/bg, "a.png" and "/h/bg/a.png" are kept, while
                // "../a.png" and "/tmp/a.png" are dropped.
                const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
                if (dir.isEmpty() || dir != canonicalFolder || info.fileName().isEmpty())
                    continue;
                // Rebuilt from the folder as the caller spells it, so the result equals the
                // strings of folderImages(); tidyFolder() compares the two as plain text.
                paths.append(QDir(folder).filePath(info.fileName()));
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError() || !known)
        return false;
    cachedPaths = userDefined ? paths : QStringList();
    if (userDefined)
        durationDays = days;
    return true;
}

CacheWorker::CacheWorker(const QString &folder)
    : _folder(folder)
{
}

// Returns the copy that belongs to a picture, or an empty string when there is none and none may
// be made. A picture lying in the folder is its own copy, and a file of the same name with the
// same bytes is reused.
QString CacheWorker::cachedPathFor(const QString &path, const QByteArray &data, bool copyToFolder) const
{
    if (_folder.isEmpty())
        return QString();
    const QFileInfo source(path);
    const QString sameName = QDir(_folder).filePath(source.fileName());
    if (QFileInfo::exists(sameName)) {
        // A file of that name is reused only when it is this picture, so a changed picture with
        // an old name never comes back as the old one.
        if (QFileInfo(sameName).canonicalFilePath() == source.canonicalFilePath())
            return sameName;
        bool ok = false;
        const QByteArray existing = readWhole(sameName, &ok);
        if (ok && existing == data)
            return sameName;
    }
    if (!copyToFolder)
        return QString();
    // Draws a new random prefix when the name is taken, four times at most. A failed copy ends the
    // loop at once, since another name would not help.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QString target =
            QDir(_folder).filePath(randomHexString(8) + QLatin1Char('_') + source.fileName());
        if (QFileInfo::exists(target))
            continue;
        if (copyFileOwnerOnly(path, target))
            return target;
        break;
    }
    return QString();
}

void CacheWorker::obtain(const QStringList &paths, bool copyToFolder)
{
    qCDebug(lcImageCache) << "CacheWorker::obtain" << ("(" + paths.join(QLatin1String(", ")) + ")")
                          << (copyToFolder ? "true" : "false");
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path)) {
            qCDebug(lcImageCache) << "CacheWorker::obtain cache not exists" << path;
            continue;
        }
        QImageReader reader(path);
        // Applies the orientation stored in the picture, so the thumbnail is not shown on its
        // side.
        reader.setAutoTransform(true);
        const QImage picture = reader.read();
        QImage thumbnail = picture;
        // Only shrinks, never enlarges: 800x400 becomes 80x40, while 40x40 stays as it is.
        if (!picture.isNull()
            && (picture.width() > _thumbnailSize.width() || picture.height() > _thumbnailSize.height()))
            thumbnail = picture.scaled(_thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (thumbnail.isNull()) {
            qCDebug(lcImageCache) << "CacheWorker::obtain cache failed" << path;
            continue;
        }
        bool ok = false;
        const QByteArray data = readWhole(path, &ok);
        if (!ok)
            continue;
        emit sig_obtained(path, thumbnail, data, cachedPathFor(path, data, copyToFolder));
        QCoreApplication::processEvents();
    }
    // Sent even when no picture could be read, because the cache stays busy until it arrives.
    emit sig_finished();
}

ImageCacheHandler *ImageCacheHandler::getInstance()
{
    if (!s_instance) {
        s_instance = new ImageCacheHandler(customBackgroundDataPath());
        // Its thread must stop with the application object, not in static destruction.
        qAddPostRoutine(destroyInstance);
    }
    return s_instance;
}

// The worker has no parent, since Qt refuses to move an object with a parent to another thread.
// QImage is registered because it travels as an argument of a queued signal.
ImageCacheHandler::ImageCacheHandler(const QString &folder, QObject *parent)
    : QObject(parent)
    , _folder(folder)
{
    qRegisterMetaType<QImage>("QImage");
    _thread.setObjectName(QStringLiteral("ImageCache"));
    _worker = new CacheWorker(folder);
    _worker->moveToThread(&_thread);
    connect(_worker, &CacheWorker::sig_obtained, this, &ImageCacheHandler::slot_onObtained);
    connect(_worker, &CacheWorker::sig_finished, this, &ImageCacheHandler::slot_onFinished);
    // Waits until the thread runs. The queued connection delivers quit() inside exec(); a direct
    // call could come before exec() and be lost, and the wait would not end.
    QEventLoop started;
    connect(&_thread, &QThread::started, &started, &QEventLoop::quit, Qt::QueuedConnection);
    _thread.start(QThread::InheritPriority);
    started.exec();
    tidyFolder();
}

// quit() ends the thread's event loop and wait() blocks until a running obtain() has returned, so
// the worker is no longer in use when it is deleted.
ImageCacheHandler::~ImageCacheHandler()
{
    _thread.quit();
    _thread.wait();
    delete _worker; // its thread has stopped
}

// Deletes the pictures in the folder that the index does not name. Files without a picture suffix
// are not looked at, so the index itself stays.
void ImageCacheHandler::tidyFolder()
{
    if (_folder.isEmpty())
        return;
    QStringList saved;
    int days = 0;
    QFile index(indexPath());
    if (!index.open(QIODevice::ReadOnly) || !readBackgroundIndex(index.readAll(), _folder, saved, days))
        return; // without a readable index every picture stays
    for (const QString &path : folderImages()) {
        if (saved.contains(path))
            continue;
        qCDebug(lcImageCache) << "ImageCacheHandler:: ImageCacheHandler found un-indexed file" << path;
        removeCachedFile(path);
    }
}

QString ImageCacheHandler::indexPath() const
{
    return _folder.isEmpty() ? QString() : QDir(_folder).filePath(IndexFileName);
}

bool ImageCacheHandler::isInFolder(const QString &path) const
{
    if (_folder.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // Resolving links first means that a link in the folder pointing elsewhere is not taken as a
    // file of the folder. Files in subfolders are refused too.
    const QString canonical = info.canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(canonical).absolutePath() == QFileInfo(_folder).canonicalFilePath();
}

bool ImageCacheHandler::removeCachedFile(const QString &cachedPath) const
{
    return isInFolder(cachedPath) && QFile::remove(cachedPath);
}

// Skips pictures that already have a thumbnail, and repeated paths: for {a, a, b} with b loaded,
// one path is requested and 1 is returned. After a result of 0 no request was queued, so no
// sig_cacheFinished follows from this call.
int ImageCacheHandler::loadImages(const QStringList &paths, bool copyToFolder)
{
    QStringList wanted;
    for (const QString &path : paths) {
        if ((!_images.contains(path) || _images.value(path).thumbnail.isNull()) && !wanted.contains(path))
            wanted.append(path);
    }
    if (wanted.isEmpty())
        return 0;
    _busy = true;
    QMetaObject::invokeMethod(
        _worker, [worker = _worker, wanted, copyToFolder] { worker->obtain(wanted, copyToFolder); },
        Qt::QueuedConnection);
    return int(wanted.size());
}

// durationDays is read as the default and overwritten only when the index was read; with the
// fallback to the folder's pictures it keeps its value.
QStringList ImageCacheHandler::savedList(int *durationDays) const
{
    if (_folder.isEmpty())
        return {};
    QFile index(indexPath());
    if (index.open(QIODevice::ReadOnly)) {
        QStringList paths;
        int days = durationDays ? *durationDays : 0;
        if (readBackgroundIndex(index.readAll(), _folder, paths, days)) {
            if (durationDays)
                *durationDays = days;
            return paths;
        }
    }
    return folderImages();
}

QStringList ImageCacheHandler::folderImages() const
{
    if (_folder.isEmpty())
        return {};
    QStringList paths;
    const QDir dir(_folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (isPictureName(name))
            paths.append(dir.filePath(name));
    }
    return paths;
}

bool ImageCacheHandler::writeIndex(const QStringList &cachedPaths, int durationDays) const
{
    if (_folder.isEmpty())
        return false;
    const QByteArray data = DevDef::toDeviceHomeScreenBackgroundXmlData(cachedPaths, durationDays);
    // Empty data means that there should be no index: success is having no such file afterwards,
    // whether it was removed now or never existed.
    if (data.isEmpty())
        return QFile::remove(indexPath()) || !QFileInfo::exists(indexPath());
    QSaveFile file(indexPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The backgrounds' list is the user's own, as every file the program keeps.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    file.write(data);
    // QSaveFile writes to a temporary file and replaces the index here, so an early return above
    // or a failed write leaves the old index whole.
    return file.commit();
}

// The result tells whether the name is known, not whether a file was deleted. The thumbnail and
// the data stay in memory; only the copy and its path go.
bool ImageCacheHandler::remove(const QString &tableName)
{
    if (!_images.contains(tableName))
        return false;
    const QString cached = _cachedPaths.value(tableName);
    if (!cached.isEmpty()) {
        qCDebug(lcImageCache) << "ImageCacheHandler::remove, remove cache file:" << cached
                              << (removeCachedFile(cached) ? "true" : "false");
        _cachedPaths.remove(tableName);
    }
    return true;
}

void ImageCacheHandler::clearAll()
{
    for (const QString &cached : std::as_const(_cachedPaths)) {
        qCDebug(lcImageCache) << "ImageCacheHandler::clearAll, remove cache file:" << cached
                              << (removeCachedFile(cached) ? "true" : "false");
    }
    _cachedPaths.clear();
    _images.clear();
}

void ImageCacheHandler::slot_onObtained(const QString &path, const QImage &thumbnail, const QByteArray &data,
                                        const QString &cachedPath)
{
    if (thumbnail.isNull())
        return;
    _images.insert(path, {thumbnail, data});
    // An empty path means that no copy was made or found; a path stored earlier is then kept.
    if (!cachedPath.isEmpty())
        _cachedPaths.insert(path, cachedPath);
    emit sig_cacheObtained(path, cachedPath);
}

void ImageCacheHandler::slot_onFinished()
{
    _busy = false;
    emit sig_cacheFinished();
}

} // namespace __homescreenconfig
