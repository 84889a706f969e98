/*
 * Checks the announcement file on a real disk, in a temporary home folder that init() makes anew
 * for each test. The handler is one shared instance that outlives the tests, so it must look up
 * its path and read the file afresh on each call. Tests prepare index.xml with writeAll or let the
 * handler write its defaults, then compare records, raw bytes and permissions. The flag passed to
 * read() tells whether the whole file was understood, and it also decides whether a save keeps a
 * backup.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "announcements/zpalertdatahandler.h"
#include "support/testpaths.h"

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. A failed check in here returns only from this helper; the test is
// marked as failed but runs on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fixture(const char *name)
{
    return readAll(ZeloTest::dataPath(u"/") + QLatin1String(name));
}

} // namespace

// The saved announcements' file: the defaults of a first start, partial files, and saves that
// never lose what the file held.
class tst_ZpAlertDataHandler : public QObject
{
    Q_OBJECT

private:
    // Destroying the object deletes the folder with its content, so assigning a new one in init()
    // cleans up after the test before.
    std::unique_ptr<QTemporaryDir> _home;

    QString folder() const { return _home->path() + QStringLiteral("/ZeloDesk.Announcement"); }

private Q_SLOTS:
    void init()
    {
        // The data folder lies in the home folder, which each test gets fresh.
        _home = std::make_unique<QTemporaryDir>();
        // The handler finds its folder through HOME, so this has to be set before a test asks it
        // for a path.
        qputenv("HOME", _home->path().toLocal8Bit());
    }

    void firstStartWritesTheDefaults()
    {
        QVERIFY(!QFile::exists(folder() + "/index.xml"));
        // Getting the instance is enough to create the file; nothing here calls
        // writeDefaultsIfMissing().
        ZpAlertDataHandler *handler = ZpAlertDataHandler::getInstance();
        QCOMPARE(ZpAlertDataHandler::filePath(), folder() + "/index.xml");
        QVERIFY(QFile::exists(ZpAlertDataHandler::filePath()));
        // What the panels show is the owner's alone, like the device database.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(ZpAlertDataHandler::filePath()) & others, QFile::Permissions());
        // For a folder the execute bits grant entry, so group and others must lack those as well.
        QCOMPARE(QFile::permissions(folder()) & (others | QFile::ExeGroup | QFile::ExeOther), QFile::Permissions());
        // Starts as the opposite of the expected result, so the check fails if read() does not set
        // it.
        bool complete = false;
        const QList<DevDef::DEVICE_ALERT_MSG> list = handler->read(&complete);
        QVERIFY(complete);
        QCOMPARE(list.size(), 8);
        for (int i = 0; i < 8; ++i) {
            const DevDef::DEVICE_ALERT_MSG &record = list.at(i);
            QCOMPARE(record.name, QStringLiteral("Announce Message %1").arg(i + 1));
            QCOMPARE(record.text, QStringLiteral("Message %1").arg(i + 1));
            QCOMPARE(record.fontSize, 70);
            QCOMPARE(record.textColor, QColor(255, 255, 255, 255));
            QCOMPARE(record.backgroundColor, QColor(0, 0, 0, 200));
            QCOMPARE(record.duration, QTime(0, 3));
            QCOMPARE(record.layoutDirection, 0);
        }
    }

    void existingFileIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not xml") << QByteArray("garbage");
        // Well-formed XML without a single announcement counts as incomplete too, like the empty
        // file and the garbage.
        QTest::newRow("no announcements") << QByteArray("<?xml version=\"1.0\"?><zp-alert version=\"1.0\"/>");
    }

    void existingFileIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(folder()));
        writeAll(folder() + "/index.xml", bytes);
        // True means that a file is there, not that one was written; the bytes stay the same.
        QVERIFY(ZpAlertDataHandler::writeDefaultsIfMissing());
        QCOMPARE(readAll(folder() + "/index.xml"), bytes);
        bool complete = true;
        QVERIFY(ZpAlertDataHandler::getInstance()->read(&complete).isEmpty());
        QVERIFY(!complete);
    }

    void partialFileGivesTheRecordsBeforeTheFault()
    {
        QVERIFY(QDir().mkpath(folder()));
        writeAll(folder() + "/index.xml", fixture("third-invalid.xml"));
        bool complete = true;
        const QList<DevDef::DEVICE_ALERT_MSG> list = ZpAlertDataHandler::getInstance()->read(&complete);
        QVERIFY(!complete);
        // The fault lies in the third record: the two before it are kept and nothing after it is
        // read.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).name, QStringLiteral("Fire"));
        QCOMPARE(list.at(1).layoutDirection, 1);
    }

    // The first save over a partial file keeps the old bytes as the backup; later saves over the
    // now complete file leave that backup alone.
    void saveOverPartialFileKeepsABackup()
    {
        QVERIFY(QDir().mkpath(folder()));
        const QByteArray old = fixture("third-invalid.xml");
        writeAll(folder() + "/index.xml", old);
        ZpAlertDataHandler *handler = ZpAlertDataHandler::getInstance();
        QList<DevDef::DEVICE_ALERT_MSG> list = handler->read();
        // Of the two readable records one remains, so the save would lose data if the old bytes
        // were not kept.
        list.removeFirst();
        QVERIFY(handler->write(list));
        QCOMPARE(readAll(ZpAlertDataHandler::backupPath()), old);
        bool complete = false;
        QCOMPARE(handler->read(&complete), list);
        QVERIFY(complete);

        list.append(ZpAlertDataHandler::defaultRecords().first());
        QVERIFY(handler->write(list));
        // By now the file is complete, so this save makes no backup; making one would replace the
        // damaged original with the one-record list.
        QCOMPARE(readAll(ZpAlertDataHandler::backupPath()), old);
        QCOMPARE(handler->read(), list);
    }

    void failedSaveKeepsTheOldFile()
    {
        // Permission bits do not stop the superuser, so the save below would succeed.
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        ZpAlertDataHandler *handler = ZpAlertDataHandler::getInstance();
        QVERIFY(ZpAlertDataHandler::writeDefaultsIfMissing());
        const QByteArray old = readAll(ZpAlertDataHandler::filePath());
        // Only the folder becomes read-only, which blocks creating files in it; the save has to
        // fail there instead of overwriting index.xml in place.
        QVERIFY(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const bool written = handler->write({});
        // Restored before any check, because a failing QVERIFY returns at once and would leave a
        // folder whose content cannot be deleted.
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(readAll(ZpAlertDataHandler::filePath()), old);
    }

    // A home folder in which the data folder cannot be made: nothing is written, not even at "/".
    void noDataFolderWritesNothing()
    {
        // A plain file takes the folder's name, so creating the folder fails.
        writeAll(_home->path() + "/ZeloDesk.Announcement", "a file where the folder should be");
        QCOMPARE(ZpAlertDataHandler::filePath(), QString());
        QVERIFY(!ZpAlertDataHandler::writeDefaultsIfMissing());
        QVERIFY(!ZpAlertDataHandler::getInstance()->write(ZpAlertDataHandler::defaultRecords()));
        QVERIFY(ZpAlertDataHandler::getInstance()->read().isEmpty());
        // An empty folder path joined with "/index.xml" would point to the root folder.
        QVERIFY(!QFile::exists(QStringLiteral("/index.xml")));
    }
};

// No window is needed here, so the tests run with a core application and without a display.
QTEST_GUILESS_MAIN(tst_ZpAlertDataHandler)
#include "tst_zpalertdatahandler.moc"
