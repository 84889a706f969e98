#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>

// The user's home-screen pictures: every picture added is copied once into the per-user
// background folder, whose "index.xml" lists the copies in the order they are shown. One cache
// per process keeps a thumbnail and the whole file of each picture in memory, read and copied by
// a worker on a thread of its own, so pictures are read once per run and the GUI never waits on
// the disk.
namespace __homescreenconfig {

// Reads, thumbnails and copies picture files; lives in the cache's thread.
class CacheWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CacheWorker)

public:
    explicit CacheWorker(const QString &folder);

public slots:
    void obtain(const QStringList &paths, bool copyToFolder);

signals:
    void sig_obtained(const QString &path, const QImage &thumbnail, const QByteArray &data,
                      const QString &cachedPath);
    void sig_finished();

private:
    QString cachedPathFor(const QString &path, const QByteArray &data, bool copyToFolder) const;

    const QString _folder;
    const QSize _thumbnailSize{80, 80};
};

class ImageCacheHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageCacheHandler)

public:
    struct Entry
    {
        QImage thumbnail;
        QByteArray data;
    };

    // The process's cache over the user's background folder, made on first use.
    static ImageCacheHandler *getInstance();

    // A cache over another folder (tests; a fresh cache is a restart). An empty folder gives a
    // cache that reads, writes and deletes nothing.
    explicit ImageCacheHandler(const QString &folder, QObject *parent = nullptr);
    ~ImageCacheHandler() override;

    QString folder() const { return _folder; }
    bool isLoading() const { return _busy; }
    // Asks the worker for the paths not read yet; how many were asked for.
    int loadImages(const QStringList &paths, bool copyToFolder);
    // The index file's list and duration; the folder's pictures when the index does not read.
    QStringList savedList(int *durationDays = nullptr) const;
    QStringList folderImages() const;
    // Writes the index file; an empty list writes the default-background form. False when it
    // could not be written (the old file stays).
    bool writeIndex(const QStringList &cachedPaths, int durationDays) const;
    bool remove(const QString &tableName);
    void clearAll();
    // Deletes a cached copy, but only a file lying directly in the folder.
    bool removeCachedFile(const QString &cachedPath) const;

    bool contains(const QString &tableName) const { return _images.contains(tableName); }
    Entry entry(const QString &tableName) const { return _images.value(tableName); }
    const QHash<QString, Entry> &images() const { return _images; }
    QString cachedPath(const QString &tableName) const { return _cachedPaths.value(tableName); }
    void dropCachedPath(const QString &tableName) { _cachedPaths.remove(tableName); }
    QString indexPath() const;
    bool isInFolder(const QString &path) const;

signals:
    void sig_cacheObtained(const QString &tableName, const QString &cachedPath);
    void sig_cacheFinished();

private slots:
    void slot_onObtained(const QString &path, const QImage &thumbnail, const QByteArray &data,
                         const QString &cachedPath);
    void slot_onFinished();

private:
    void tidyFolder();

    const QString _folder;
    QThread _thread;
    CacheWorker *_worker = nullptr;
    bool _busy = false;
    QHash<QString, Entry> _images;
    QHash<QString, QString> _cachedPaths;
};

// Reads an index file's cached paths. Entries outside the folder are dropped; plain names are
// taken as names in the folder. False when the document is not a background index.
bool readBackgroundIndex(const QByteArray &data, const QString &folder, QStringList &cachedPaths,
                         int &durationDays);

} // namespace __homescreenconfig
