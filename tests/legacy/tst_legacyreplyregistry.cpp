/*
 * Checks the registry that maps an option and sub number to a pair of functions, one creating a
 * reply record and one parsing a payload into it. The registry is already filled when the tests
 * start. They look pairs up with find, then use either the returned factory or the registry's own
 * parse. Throughout, the bool from a parse says whether the target fitted the pair, and isValid()
 * says whether the payload did.
 */
#include "legacy/legacyreplyregistry.h"
#include "legacy/myreplyrecords.h"

#include <QScopedPointer>
#include <QTest>

#include <memory>

using namespace CommunicationCmd;

class tst_LegacyReplyRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registeredAtStartUp_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("sub");
        QTest::newRow("all data") << 1 << 0;
        QTest::newRow("network interface") << 50 << 0;
        QTest::newRow("network interface 1") << 70 << 0;
        QTest::newRow("slideshow query") << 63 << 0;
        QTest::newRow("supported display list") << 52 << 2;
        QTest::newRow("sleep timer") << 66 << 0;
        QTest::newRow("reset schedule") << 62 << 2;
        QTest::newRow("advanced device id") << 64 << 1;
        QTest::newRow("blue-light filter") << 67 << 0;
        QTest::newRow("screen lock state") << 67 << 4;
        QTest::newRow("audio output") << 68 << 0;
    }
    void registeredAtStartUp()
    {
        QFETCH(int, option);
        QFETCH(int, sub);
        const ReplyFactory factory = replyFactoryRegistry()->find(option, sub);
        QVERIFY(factory.create);
        QVERIFY(factory.parse);
        // The caller owns what create returns, and the record is invalid until a payload has been
        // parsed.
        std::unique_ptr<DevOptDef::REPLY_DATA> record(factory.create());
        QVERIFY(record);
        QVERIFY(!record->isValid());
        // A fresh record of its own class is a target of the right type.
        std::unique_ptr<DevOptDef::REPLY_DATA> target(factory.create());
        QVERIFY(factory.parse(QByteArray(), target.get()));
        QVERIFY(!factory.parse(QByteArray(), nullptr));
    }

    void unregisteredPairsFindNothing()
    {
        QVERIFY(!replyFactoryRegistry()->find(1, 1).parse);
        // Both numbers must match: the display list is registered under 52 and 2, so 52 and 0
        // finds nothing.
        QVERIFY(!replyFactoryRegistry()->find(52, 0).parse);
        // Registration can be refused: option 1023 and sub 256 each give false.
        QVERIFY(!registerReplyFactory(1023, 0, DevOptDef::replyFactoryOf<MY_ALL_DATA_DATA>()));
        QVERIFY(!registerReplyFactory(1, 256, DevOptDef::replyFactoryOf<MY_ALL_DATA_DATA>()));
    }

    // Filling a caller's record of the catalogue's own class, which the reply parser hands in.
    void parseIntoCatalogueRecords()
    {
        DevOptDef::DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA lock;
        QVERIFY(replyFactoryRegistry()->parse(67, 4, QByteArray(1, '\x05'), &lock));
        QVERIFY(lock.isValid());
        QCOMPARE(lock.lockState, 1);

        // A payload that does not fit still gives true; the target then holds the defaults.
        DevOptDef::RESET_DEVICE_SCHEDULE_DATA schedule;
        // Set beforehand so that leftovers would show. Hour 0x18 is 24, which is out of range, and
        // the parse must replace the 3 with the default 127.
        schedule.hour = 3;
        schedule.valid = true;
        QVERIFY(replyFactoryRegistry()->parse(62, 2, QByteArray("\x18\x00", 2), &schedule));
        QVERIFY(!schedule.isValid());
        QCOMPARE(schedule.hour, 127);

        DevOptDef::SLIDESHOW_PROGRESS_DATA progress;
        // Text that looks like progress is ignored for this query: the call succeeds, and the
        // record keeps current at -1.
        QVERIFY(replyFactoryRegistry()->parse(63, 0, "Copying [1/2] : a\n10%", &progress));
        QVERIFY(!progress.isValid());
        QCOMPARE(progress.current, -1);

        // A target of another class is refused and left alone.
        DevOptDef::AUDIO_SETTING_OUTPUT_DATA audio;
        audio.output = 9;
        QVERIFY(!replyFactoryRegistry()->parse(63, 0, QByteArray(), &audio));
        QCOMPARE(audio.output, 9);
    }
};

QTEST_GUILESS_MAIN(tst_LegacyReplyRegistry)
#include "tst_legacyreplyregistry.moc"
