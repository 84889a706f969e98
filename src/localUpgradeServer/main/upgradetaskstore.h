#pragma once

#include "localupgrade/localupgradeentry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>

// The task store "upgradeInfo": the server's tasks as XML (root "Tasks"), scrambled. Running
// entries are stored as waiting, so whatever was under way when the server stopped is uploaded
// again after the next start. Cleared entries are not stored, nor tasks left without an entry.
//
// Saving replaces the file atomically (0600), so a crash or a full disk mid-write leaves the
// previous store whole. A file that exists but cannot be read is moved aside before anything is
// saved over it, and saving stays refused when that fails. Passwords are never logged.
// Saving renders only the tasks that changed since the last save (a task handed over as the same
// shared list of entries has not). Not thread-safe: the caller serialises every use.
class UpgradeTaskStore final
{
public:
    enum LoadResult {
        // No file, or an empty one: there are no tasks.
        LoadEmpty = 0,
        LoadOk = 1,
        // The file could not be read, unscrambled or understood; it was moved aside when it
        // could be (damagedFilePath).
        LoadDamaged = 2,
    };

    explicit UpgradeTaskStore(const QString &filePath);

    QString filePath() const { return m_filePath; }
    // Where the damaged file of the last load was kept; empty when none was.
    QString damagedFilePath() const { return m_damagedFilePath; }

    // Replaces tasks with the stored ones; restored entries have no progress, no worker, and step
    // WAIT (to be uploaded) or NONE (in a final state).
    LoadResult load(LocalUpgradeTaskStatusEntryList &tasks);
    // False, with the file unchanged, when it could not be written.
    bool save(const LocalUpgradeTaskStatusEntryList &tasks);
    // Saves that reached the disk, and their bytes, since the store was made; any thread.
    qint64 savesWritten() const { return m_saves.load(); }
    qint64 bytesWritten() const { return m_bytes.load(); }

    // Whether the store keeps an entry: it has an entry id, a device id, an address and a folder.
    // Anything else is dropped when the store is read back.
    static bool isKept(const LocalUpgradeEntry &entry);
    // Whether the store keeps a task that has kept entries: it has an id, a name and a folder.
    static bool isKept(const __LocalUpgradeTaskEntry &task);

    // The document as stored before scrambling; passwords empty unless withPasswords.
    static QByteArray toXmlData(const LocalUpgradeTaskStatusEntryList &tasks, bool withPasswords);
    // False for anything but a "Tasks" document of version 1.0.
    static bool xmlDataToTasks(const QByteArray &data, LocalUpgradeTaskStatusEntryList &tasks);

private:
    // What was written of one task, and what it was written from.
    struct Rendered
    {
        LocalUpgradeStatusEntryList entries;
        QString name;
        QString folder;
        QString schedule;
        QByteArray xml;
    };

    // The task's element with its kept devices; empty when every device is cleared.
    static QByteArray _taskXml(const LocalUpgradeTaskStatusEntry &task, bool withPasswords);
    static QByteArray _document(const QList<QByteArray> &taskXml);
    void _keepDamagedFile();

    const QString m_filePath;
    QString m_damagedFilePath;
    // Set while a damaged file could not be moved aside: saving would destroy it.
    bool m_saveRefused = false;
    std::atomic<qint64> m_saves{0};
    std::atomic<qint64> m_bytes{0};
    // By task id, from the last save that reached the disk.
    QHash<QString, Rendered> m_rendered;
};
