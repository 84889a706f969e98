/*
 * The tests feed the device channel in two ways: by emitting its identity signals directly, or by
 * sending datagrams that it has to parse first. They then read the result through the wrapper's
 * public calls: the cached identity, the answer to isCommandSupported() and the states told to key
 * listeners. The cache, the feature list and the key are state that one step leaves for the next,
 * so the order of steps within a test matters, and init() gives every test a new fixture.
 */
#include "command/legacy/devicectlinfocache.h"
#include "command/legacy/devicefeaturelistprovider.h"
#include "command/legacy/legacycomm.h"
#include "legacy/communication.h"
#include "support/legacydevicefixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using __LegacyCmdHandler::_DeviceCtlInfoCache;
using __LegacyCmdHandler::_DeviceFeatureListProvider;

namespace {

// The log's own address is the callback context, so a log must not be moved or copied while its
// listener is in use.
struct StateLog
{
    QList<int> states;
    QSharedPointer<Comm::DataCryptoSessionStateListener> listener;

    static void onState(void *context, int state) { static_cast<StateLog *>(context)->states.append(state); }
};

QByteArray hdmiCecFeature(bool supported)
{
    // The key comes from DevDef, so the JSON names the feature exactly as the feature lookup does.
    return QStringLiteral("{\"%1\": %2}")
        .arg(DevDef::featureListKey(DevDef::FEATURE_HDMI_CEC), supported ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

} // namespace

// The device channel wrapper over a real command channel: what it learns about the device, how
// the feature list and the firmware table decide support between them, the key listeners and
// the mirrors that other threads read.
class tst_Comm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LegacyDeviceFixture> _device;

    _DeviceCtlInfoCache *cacheObject() const
    {
        // The signals belong to the concrete class, hence the cast, which gives null for any other
        // type. The pointer is not owned: it is good only while the wrapper keeps the cache.
        return dynamic_cast<_DeviceCtlInfoCache *>(_device->comm->deviceCtlInfoCache().data());
    }

private Q_SLOTS:
    void init()
    {
        _device = std::make_unique<LegacyDeviceFixture>();
        QVERIFY(_device->start());
    }

    void cleanup() { _device.reset(); }

    void cacheTakesChangesOnce()
    {
        _DeviceCtlInfoCache *cache = cacheObject();
        QVERIFY(cache);
        QSignalSpy updates(cache, &_DeviceCtlInfoCache::sig_update);
        Q_EMIT _device->channel()->s_DeviceID(QStringLiteral("ZB-1"), char(6));
        Q_EMIT _device->channel()->s_DeviceID(QStringLiteral("ZB-1"), char(6));
        Q_EMIT _device->channel()->s_DeviceID(QStringLiteral("ZB-1"), char(-2));
        Q_EMIT _device->channel()->s_DeviceVersion(QStringLiteral("v2.6.2"));
        Q_EMIT _device->channel()->s_DeviceVersion(QStringLiteral("v2.6.2"));
        Q_EMIT _device->channel()->s_DeviceType(1);
        // Six signals make four updates: the first ID, its changed flags, the version and the
        // type. The two exact repeats are silent.
        QCOMPARE(updates.size(), 4);
        const auto info = _device->comm->deviceCtlInfoCache();
        QCOMPARE(info->deviceId(), QStringLiteral("ZB-1"));
        QCOMPARE(info->ctlFlags(), -2); // the flags byte is widened with its sign
        QCOMPARE(info->deviceVersion(), QStringLiteral("v2.6.2"));
        QCOMPARE(info->deviceType(), 1);
    }

    // The check-alive routine asks for the advanced ID and the one-off ID query for the plain one,
    // so both replies reach the same cache, in either order.
    void plainIdReplyKeepsWhatAnAdvancedOneTaught_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("resetBetween"); // the device went down in between
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("flags");

        // The bytes are 7, 64, 1, 69 and then "ABC". The argument 'E' serves as the flags value 69
        // and is also appended to the ID text, giving "ABC,E".
        const QByteArray advancedAbc = LegacyDeviceFixture::datagram(64, 1, 'E', "ABC");
        QTest::newRow("a plain reply of the same ID keeps the flags and the ID text")
            << advancedAbc << false << LegacyDeviceFixture::datagram(64, 0, 0, "ABC") << "ABC,E" << int('E');
        QTest::newRow("a plain reply of another ID replaces both")
            << advancedAbc << false << LegacyDeviceFixture::datagram(64, 0, 0, "XYZ") << "XYZ" << 0;
        // "AB" is the beginning of "ABC", so comparing only the beginning would wrongly keep the
        // old flags.
        QTest::newRow("a plain reply of a shorter ID is another ID")
            << advancedAbc << false << LegacyDeviceFixture::datagram(64, 0, 0, "AB") << "AB" << 0;
        QTest::newRow("a later advanced reply with other flags replaces them")
            << advancedAbc << false << LegacyDeviceFixture::datagram(64, 1, 'F', "ABC") << "ABC,F" << int('F');
        // The same two replies as in the first row, but the reset between them removes the flags
        // that would have been kept.
        QTest::newRow("after the device went down a plain reply starts afresh")
            << advancedAbc << true << LegacyDeviceFixture::datagram(64, 0, 0, "ABC") << "ABC" << 0;
        QTest::newRow("an advanced reply after a plain one brings the flags")
            << LegacyDeviceFixture::datagram(64, 0, 0, "ABC") << false << advancedAbc << "ABC,E" << int('E');
    }

    void plainIdReplyKeepsWhatAnAdvancedOneTaught()
    {
        QFETCH(QByteArray, first);
        QFETCH(bool, resetBetween);
        QFETCH(QByteArray, second);
        QFETCH(QString, id);
        QFETCH(int, flags);

        // The channel emits this signal for both replies, even when the cache keeps its content,
        // so the count shows when a datagram has been handled.
        QSignalSpy identities(_device->channel(), &Communication::s_DeviceID);
        _device->sendToChannel(first);
        // The first reply must be in before the reset. Otherwise the reset would clear an empty
        // cache and the reply would fill it afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(identities.size(), 1, LegacyDeviceFixture::Timeout);
        if (resetBetween)
            _device->comm->resetDeviceCtlInfoCache();
        _device->sendToChannel(second);
        QTRY_COMPARE_WITH_TIMEOUT(identities.size(), 2, LegacyDeviceFixture::Timeout);

        const auto info = _device->comm->deviceCtlInfoCache();
        QCOMPARE(info->deviceId(), id);
        QCOMPARE(info->ctlFlags(), flags);
    }

    void featureListOverridesFirmwareWhereItSpeaks_data()
    {
        QTest::addColumn<QByteArray>("features"); // empty: no provider
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("supported");

        // The expected values hold for command 71/1 on firmware v1.2.0, where type 1 is allowed
        // and type 5 refused.
        QTest::newRow("no list: the firmware allows") << QByteArray() << 1 << true;
        QTest::newRow("no list: the firmware refuses") << QByteArray() << 5 << false;
        QTest::newRow("an empty list: the firmware decides") << QByteArray("{}") << 1 << true;
        // This row and the next set the list against the firmware in both directions, so neither
        // result can come from the firmware alone.
        QTest::newRow("the list says no where the firmware allows") << hdmiCecFeature(false) << 1 << false;
        QTest::newRow("the list says yes where the firmware refuses") << hdmiCecFeature(true) << 5 << true;
        QTest::newRow("the list does not name it: the firmware decides") << QByteArray("{\"other\": true}") << 5 << false;
    }

    void featureListOverridesFirmwareWhereItSpeaks()
    {
        QFETCH(QByteArray, features);
        QFETCH(int, type);
        QFETCH(bool, supported);

        _device->setDeviceIdentity(QStringLiteral("v1.2.0"), type);
        // "{}" is not empty as bytes, so that row does install a provider, one whose list has no
        // entries.
        if (!features.isEmpty()) {
            auto provider = QSharedPointer<_DeviceFeatureListProvider>::create();
            provider->slot_onUpdate(features);
            _device->comm->setDeviceFeatureListProvider(provider);
        }
        QCOMPARE(_device->comm->isCommandSupported(71, 1), supported);
    }

    void badFeatureListChangesNothing()
    {
        _DeviceFeatureListProvider provider;
        provider.slot_onUpdate(hdmiCecFeature(true));
        QSignalSpy updates(&provider, &_DeviceFeatureListProvider::sig_update);
        // Valid JSON that is not an object is turned down just like text that is no JSON, and the
        // earlier entry survives both.
        provider.slot_onUpdate("[1, 2]");
        provider.slot_onUpdate("not json");
        QCOMPARE(updates.size(), 0);
        QCOMPARE(provider.snapshotMap().size(), 1);

        // Followers of followers stay current; snapshots do not.
        const auto follower = provider.follow();
        const auto second = follower->follow();
        const auto snapshot = provider.snapshot();
        // Replaces the list and does not merge: the old entry goes and two new ones come. The
        // follower's follower sees 2 entries, the snapshot keeps its 1.
        provider.slot_onUpdate("{\"a\": 1, \"b\": 2}");
        QCOMPARE(second->map().size(), 2);
        QCOMPARE(snapshot->map().size(), 1);
    }

    void resetEmptiesTheFeatureListAfterClearing()
    {
        auto provider = QSharedPointer<_DeviceFeatureListProvider>::create();
        provider->slot_onUpdate(hdmiCecFeature(true));
        // From here on a reset of the device information also resets this provider.
        _device->comm->setDeviceFeatureListProvider(provider);
        // Gives the record an ID, so that finding it empty later proves the clearing.
        Q_EMIT _device->channel()->s_DeviceID(QStringLiteral("ZB-1"), char(0));

        // The list is emptied because the information was cleared: by then the record is empty.
        QSignalSpy cleared(cacheObject(), &_DeviceCtlInfoCache::sig_cleared);
        QStringList idsAtReset;
        // Reads the ID at the very moment of the reset signal. Checking after the call could not
        // show which of the two was emptied first.
        connect(provider.data(), &_DeviceFeatureListProvider::sig_reset, this,
                [&] { idsAtReset << _device->comm->deviceCtlInfoCache()->deviceId(); });
        _device->comm->resetDeviceCtlInfoCache();
        QCOMPARE(cleared.size(), 1);
        // Exactly one entry, and an empty one: the provider was reset once, after the record was
        // cleared.
        QCOMPARE(idsAtReset, QStringList {QString()});
        QVERIFY(provider->snapshotMap().isEmpty());
        QVERIFY(_device->comm->deviceCtlInfoCache()->deviceId().isEmpty());
    }

    void keyChangesReachListenersAsStateThree()
    {
        Comm &comm = *_device->comm;
        StateLog early;
        // No key is set yet, so creating the listener reports nothing.
        early.listener = comm.createDataCryptoSessionStateListener({&StateLog::onState, &early});
        QVERIFY(early.states.isEmpty());

        comm.setDataCryptoKey(QStringLiteral("key-1"));
        StateLog late;
        late.listener = comm.createDataCryptoSessionStateListener({&StateLog::onState, &late});
        QCOMPARE(late.states, QList<int> {3}); // told before it was returned
        QCOMPARE(late.listener->keyText, QStringLiteral("key-1"));

        // Setting the same key again is no change, so both lists stay at one entry.
        comm.setDataCryptoKey(QStringLiteral("key-1"));
        QCOMPARE(early.states, QList<int> {3});
        QCOMPARE(late.states, QList<int> {3});

        // A session can start only while there is a key, and stopping it drops the key, so the
        // next start fails until a new one is set.
        QVERIFY(comm.startDataCryptoSession());
        comm.stopDataCryptoSession();
        QVERIFY(!comm.startDataCryptoSession()); // the key is gone
        QCOMPARE(late.listener->keyText, QString());
        // One 3 from the listener's creation and one from the loss of the key. Counting leaves
        // room for other states that the session may report in between.
        QCOMPARE(late.states.count(3), 2);
    }

    void otherThreadsReadTheirOwnMirror()
    {
        _device->setDeviceIdentity(QStringLiteral("v1.2.0"), 1);
        QThread worker;
        worker.start();
        // This object exists only to give the worker thread a target: calls invoked on it run
        // there.
        QObject inWorker;
        inWorker.moveToThread(&worker);

        // Blocks until the work is done, so it may capture the test's locals by reference. It must
        // be called from outside the worker, or it would wait for itself.
        const auto runInWorker = [&](auto work) {
            QMetaObject::invokeMethod(&inWorker, work, Qt::BlockingQueuedConnection);
        };
        QSharedPointer<Comm::DeviceCtlInfoCache> first;
        QSharedPointer<Comm::DeviceCtlInfoCache> second;
        bool supported = false;
        runInWorker([&] {
            first = _device->comm->deviceCtlInfoCache();
            second = _device->comm->deviceCtlInfoCache();
            supported = _device->comm->isCommandSupported(71, 1);
        });
        QVERIFY(first);
        QCOMPARE(first, second); // one mirror per thread
        // The worker gets an object of its own and not the one this thread uses, yet with the same
        // content.
        QVERIFY(first != _device->comm->deviceCtlInfoCache());
        QCOMPARE(first->deviceVersion(), QStringLiteral("v1.2.0"));
        QVERIFY(supported);

        Q_EMIT _device->channel()->s_DeviceVersion(QStringLiteral("v3.0.0"));
        QString seen;
        // The new version may reach the mirror with a delay, hence the polling. The comma
        // expression first reads in the worker, where the mirror belongs, and then compares; its
        // outer parentheses keep the macro from splitting it.
        QTRY_VERIFY_WITH_TIMEOUT((runInWorker([&] { seen = first->deviceVersion(); }), seen == "v3.0.0"),
                                 LegacyDeviceFixture::Timeout);

        // The test lets go of the mirror before its thread ends.
        first.reset();
        second.reset();
        worker.quit();
        // The thread must have finished before the QThread object is destroyed at the end of the
        // scope.
        worker.wait();
    }
};

// Runs the tests under a QCoreApplication, which provides the event loop for the queued calls and
// the polling without needing a display.
QTEST_GUILESS_MAIN(tst_Comm)
#include "tst_comm.moc"
