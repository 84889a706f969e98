/*
 * Loads and saves the announcement list as one XML file. The first getInstance() creates the
 * keeper, whose constructor writes the defaults if needed; read() and write() then go to the disk
 * on every call, with no list kept in memory. The defaults, the saves and the backup copy all go
 * through saveWhole(), which fills a temporary file and swaps it in at the end.
 */
#include "announcements/zpalertdatahandler.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include "mainwindow/uihelpers.h"
#include "platform/privatefiles.h"

namespace {

// Writes data in one piece; a failure keeps whatever the file held before.
bool saveWhole(const QString &path, const QByteArray &data, const char *where)
{
    // What the panels show is the owner's alone, like the device database.
    QSaveFile file(path);
    // The guard's scope covers just the open, which is when QSaveFile creates its temporary file.
    bool opened = false;
    {
        const Platform::OwnerOnlyCreation ownerOnly;
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened) {
        qDebug() << where << "open xml data failed" << path;
        return false;
    }
    // Set while the temporary file is still empty, before any announcement text is in it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write, as on a full disk, counts as a failure too. Cancelling discards the temporary
    // file and leaves the target alone.
    if (file.write(data) != data.size()) {
        qDebug() << where << "write xml data failed" << path;
        file.cancelWriting();
        return false;
    }
    // The target is replaced here; until this succeeds it still holds its old contents.
    if (!file.commit()) {
        qDebug() << where << "write xml data failed" << path;
        return false;
    }
    Platform::tightenToOwner(path);
    return true;
}

} // namespace

ZpAlertDataHandler *ZpAlertDataHandler::getInstance()
{
    // Built on the first call, so the defaults are in place before the caller's first read(). A
    // failure to write them is merely logged, and read() then finds no file.
    static ZpAlertDataHandler instance;
    return &instance;
}

ZpAlertDataHandler::ZpAlertDataHandler()
{
    writeDefaultsIfMissing();
}

QString ZpAlertDataHandler::filePath()
{
    const QString folder = announcementDataPath();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/index.xml");
}

// There is one backup name, so a later unreadable file replaces an earlier backup.
QString ZpAlertDataHandler::backupPath()
{
    const QString path = filePath();
    return path.isEmpty() ? QString() : path + QStringLiteral(".bak");
}

QList<DevDef::DEVICE_ALERT_MSG> ZpAlertDataHandler::defaultRecords()
{
    QList<DevDef::DEVICE_ALERT_MSG> records;
    // Counting from 1 gives distinct names, as the editor demands. The other fields keep the
    // defaults of the record type.
    for (int i = 1; i <= DefaultCount; ++i) {
        DevDef::DEVICE_ALERT_MSG record;
        record.name = QStringLiteral("Announce Message %1").arg(i);
        record.text = QStringLiteral("Message %1").arg(i);
        records.append(record);
    }
    return records;
}

bool ZpAlertDataHandler::writeDefaultsIfMissing()
{
    const QString path = filePath();
    if (path.isEmpty()) {
        qDebug() << "ZpAlertDataHandler" << "no announcement data folder";
        return false;
    }
    // Existence is enough: an empty or damaged file is left as it is, for write() to back up if
    // needed.
    if (QFile::exists(path))
        return true;
    return saveWhole(path, DevDef::toDeviceAlertMsgXmlData(defaultRecords()), "ZpAlertDataHandler");
}

QList<DevDef::DEVICE_ALERT_MSG> ZpAlertDataHandler::read(bool *complete) const
{
    QList<DevDef::DEVICE_ALERT_MSG> list;
    // Set to false first, so each early return below reports an incomplete read without further
    // code.
    if (complete)
        *complete = false;
    const QString path = filePath();
    if (path.isEmpty()) {
        qDebug() << "read" << "no announcement data folder";
        return list;
    }
    QFile file(path);
    if (!file.exists()) {
        qDebug() << "read" << "DevDef::fromDeviceAlertMsgXmlData file not exists" << path;
        return list;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "read" << "DevDef::fromDeviceAlertMsgXmlData open file failed" << path;
        return list;
    }
    const bool parsed = DevDef::fromDeviceAlertMsgXmlData(file.readAll(), list);
    if (!parsed)
        qDebug() << "read" << "DevDef::fromDeviceAlertMsgXmlData parse failed" << path;
    if (complete)
        *complete = parsed;
    return list;
}

// The order matters: the old bytes are checked, copied to the backup if they do not parse, and
// replaced last.
bool ZpAlertDataHandler::write(const QList<DevDef::DEVICE_ALERT_MSG> &list)
{
    const QString path = filePath();
    if (path.isEmpty()) {
        qDebug() << "write" << "no announcement data folder";
        return false;
    }
    // A file that does not read completely holds announcements the list does not: keep its
    // bytes next to it before they are replaced.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = old.readAll();
        // Closed before the replacement, since Windows does not let an open file be renamed over.
        old.close();
        // Receives the parsed records, which are not used; just the success of the parse counts.
        QList<DevDef::DEVICE_ALERT_MSG> probe;
        // An empty list of our own also reads as a failure, and holds nothing to keep.
        const bool nothingToKeep = bytes.isEmpty() || bytes == DevDef::toDeviceAlertMsgXmlData({});
        if (!nothingToKeep && !DevDef::fromDeviceAlertMsgXmlData(bytes, probe)) {
            qDebug() << "write" << "keeping the unreadable announcement file as" << backupPath();
            // Without a backup the save is given up, as going on would destroy the one copy of
            // those bytes.
            if (!saveWhole(backupPath(), bytes, "write"))
                return false;
        }
    }
    return saveWhole(path, DevDef::toDeviceAlertMsgXmlData(list), "write");
}
