/*
 * Feeds hand-made handler reports into a Device and checks what it stores, what it starts to wait
 * for and which reports it passes on. A typical test builds a device, installs a collecting
 * callback, pushes reports through the static callback entry, then compares info entries and the
 * collected list. Many tests are a table of rows with a body that runs once per row. A fake query
 * handler factory owned by the test object is installed before the first test and removed after
 * the last. Later tests also cover filtering by code, dropped reports and the handler a job event
 * is credited to.
 */
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "command/interface/sequencehandler.h"
#include "device/device.h"
#include "device/deviceuserdata.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "devopt/cmdvalidator.h"
#include "devopt/devicecipher.h"
#include "devopt/devicexmldata.h"
#include "devopt/operation.h"
#include "support/fakequeryhandlers.h"
#include "support/socketthreadsettle.h"

namespace {

using DI = Device::DeviceInfo;

// One type before and at the firmware that keeps the settings password encrypted.
const QString Model = QStringLiteral("ZeloBeam-ZB-B8");
const QString PlainPasswordVersion = QStringLiteral("2.6.1");
// The version decides how one and the same option is treated: here a password reply is raw bytes
// kept as hex text, while the version above sends readable text.
const QString AesPasswordVersion = QStringLiteral("2.6.2");
// A type and firmware with the HTTPS API.
const QString RestfulModel = QStringLiteral("ZeloBeam-ZB-E21");
// Has to stay above KeyText, which is initialised from it in order of definition. Cutting off the
// five characters "ZB01-" leaves 7F3A9C, so another prefix length would change the key used for
// the expected password.
const QString DeviceId = QStringLiteral("ZB01-7F3A9C");
// The password cipher's key text: the device id after its five-character prefix.
const QString KeyText = DeviceId.mid(5);

// The numbers matter as well as the names: they are sent as the report status and come back as the
// first part of the collected strings, so a finished 58.1 reads 2:58.1.
enum Status { TimedOut = 0, InProgress = 1, Finished = 2, Failed = 3, Refused = 4 };

// The info record is filled before the constructor receives it, and it is not deleted here. The
// online flag is set on the finished device, so the tests start from a device that counts as
// online.
std::unique_ptr<Device> makeDevice(const QString &model, const QString &version)
{
    auto *info = new Device::DefaultDeviceInfo;
    info->setValue(DI::e_Device_IP, QStringLiteral("127.0.0.81"));
    info->setValue(DI::e_Device_ID, DeviceId);
    info->setValue(DI::e_Device_FirmwareName, model);
    info->setValue(DI::e_Device_QdvVersion, version);
    auto device = std::make_unique<Device>(nullptr, info);
    device->setInfoFlag(DI::e_Device_Online, true);
    return device;
}

// The device itself is the context pointer that the static entry expects. The error flag is true
// just for Failed, so timed-out and refused reports arrive without it and have to be told apart by
// status. A null data pointer means a report without data, which is not the same as an empty
// payload.
void report(Device &device, int status, int cmd, int subopt, const QByteArray *data = nullptr)
{
    Device::_wrapCallbackEntry(&device, QStringLiteral("m"), status == Failed, status, cmd, subopt, data);
}

// Passes the address of the payload, so even an empty QByteArray arrives as data. A temporary
// argument lives until the full call expression ends, which covers the whole delivery.
void reportData(Device &device, int status, int cmd, int subopt, const QByteArray &data)
{
    report(device, status, cmd, subopt, &data);
}

// What a caller receives, as "<status>:<cmd>.<subopt>".
struct Received
{
    // Kept in order of arrival, so a test can check the sequence, the number of deliveries and the
    // last one.
    QStringList list;
    static void collect(void *context, const QString &, bool, int status, int cmd, int subopt, const QByteArray *)
    {
        // Status 2, command 58 and suboption 1 give "2:58.1". The error flag, the text and the
        // data are left out, so these lists say nothing about them.
        static_cast<Received *>(context)->list.append(QStringLiteral("%1:%2.%3").arg(status).arg(cmd).arg(subopt));
    }
    // The callback carries a bare pointer to this object. It must stay at its address, and be
    // alive, whenever a report is delivered.
    InteractiveCmdHandler::ReplyCallback callback() { return {&Received::collect, this}; }
};

// Counts into an integer that belongs to the test, because the listener is created with new in the
// call that registers it and the test keeps no pointer to it.
class CountingListener final : public InteractiveCmdHandler::ReplyListener
{
public:
    explicit CountingListener(int *c) : count(c) {}
    void onReport(const QString &, bool, int, int, int, const QByteArray *) override { ++*count; }
    int *count;
};

// A job queue's callback on the status handler: which handler face each event came under.
struct JobEvents
{
    // The two lists run in parallel: the same index in faces and codes describes one event.
    QList<SequenceHandler *> faces;
    QList<int> codes;
    static void record(void *context, const Operation &, const EventType &event, SequenceHandler *handler)
    {
        auto *self = static_cast<JobEvents *>(context);
        self->faces.append(handler);
        self->codes.append(event.code);
    }
};

// Answers a password request at once with a fixed password and reports no open prompt, so the
// token test needs no user.
class AcceptingAuth final : public Device::AuthDelegate
{
public:
    explicit AcceptingAuth(const QString &p) : password(p) {}
    Device::AuthResult requestPassword(Device *) override { return {password, 0, true}; }
    bool isPrompting() const override { return false; }
    QString password;
};

// "index=text" pairs.
using Entries = QStringList;

// An entry is split at its first equals sign, and the text keeps later ones. "16=7" expects
// getInfo(16) to be "7", and "18=" expects an empty text. A failed QCOMPARE leaves this helper,
// not the calling test, which runs on to its next check.
void compareEntries(const Device &device, const Entries &expected)
{
    for (const QString &entry : expected) {
        const int index = entry.section(QLatin1Char('='), 0, 0).toInt();
        QCOMPARE(device.getInfo(index), entry.section(QLatin1Char('='), 1));
    }
}

// Puts one length byte before each field: the byte 01 followed by the quoted "Home" becomes 01 01
// 06 and then the six characters including the quotes. A field must not exceed 255 bytes, as its
// size is cut down to one char.
QByteArray lengthPrefixed(const QList<QByteArray> &fields)
{
    QByteArray out;
    for (const QByteArray &field : fields)
        out += char(field.size()) + field;
    return out;
}

} // namespace

// What a device learns from the reports of its handlers, and which reports go on to the job
// queues and to the caller.
class tst_DeviceReportHook : public QObject
{
    Q_OBJECT

    FakeQueryHandlerFactory silentRoutines;

private Q_SLOTS:
    void initTestCase() { InteractiveCmdRoutineHandler::setQueryHandlerFactory(&silentRoutines); }
    void cleanupTestCase()
    {
        // The factory is a member of this object, so the static pointer to it is cleared before
        // the object goes away.
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr);
        QVERIFY(settleSocketThreads());
    }
    void queryResults_data();
    void queryResults();
    void setResults_data();
    void setResults();
    void settingsPasswordSetGrantsAccessAndRemoveEndsRestful();
    void waitActions_data();
    void waitActions();
    void dataReports_data();
    void dataReports();
    void featureList();
    void timezoneAndAlertLists();
    void featureListWaitEndsWithTheFinalReport_data();
    void featureListWaitEndsWithTheFinalReport();
    void idleModeReplies();
    void tokenReplyStoresThePasswordThatEarnedIt();
    void replyCodes_data();
    void replyCodes();
    void listenerAndCallbackShareTheLastTable();
    void oldFirmwareFinalReportsAreDropped_data();
    void oldFirmwareFinalReportsAreDropped();
    void jobEventsGoToTheReportingHandler();
};

// Each row is a finished query with suboption 0. The number before the equals sign is the info
// index that the reply must fill.
void tst_DeviceReportHook::queryResults_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("subopt");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Entries>("expected");

    const QString plain = PlainPasswordVersion;
    // A one-byte reply is taken as a number and kept as decimal text, so the byte 07 becomes "7".
    // The explicit length keeps the payload at exactly that byte.
    QTest::newRow("user number") << plain << 10 << 0 << QByteArray("\x07", 1) << Entries{"16=7"};
    QTest::newRow("Wi-Fi MAC") << plain << 12 << 0 << QByteArray("aa:bb:cc") << Entries{"8=aa:bb:cc"};
    QTest::newRow("LAN MAC") << plain << 13 << 0 << QByteArray("dd:ee:ff") << Entries{"9=dd:ee:ff"};
    QTest::newRow("display language") << plain << 53 << 0 << QByteArray("\x03", 1) << Entries{"17=3"};
    QTest::newRow("edition") << plain << 54 << 0 << QByteArray("\x02", 1) << Entries{"11=2"};
    QTest::newRow("QDV version") << plain << 55 << 0 << QByteArray("v2.7.0") << Entries{"10=v2.7.0"};
    QTest::newRow("BSP version") << plain << 56 << 0 << QByteArray("1.2.3") << Entries{"14=1.2.3"};
    // The length 11 counts six characters of name, the zero byte and four of junk. Without it
    // QByteArray would itself stop at the zero, and the row would no longer test the device.
    QTest::newRow("name up to the first zero byte")
        << plain << 58 << 0 << QByteArray("Room 1\0junk", 11) << Entries{"3=Room 1"};
    QTest::newRow("device id") << plain << 64 << 0 << QByteArray("ZB01-0000AA") << Entries{"2=ZB01-0000AA"};
    QTest::newRow("software edition") << plain << 72 << 0 << QByteArray("EU") << Entries{"12=EU"};
    QTest::newRow("time zone") << plain << 74 << 0 << QByteArray("Europe/Paris") << Entries{"18=Europe/Paris"};
    // One reply fills four entries. The mode byte turns into a number, and the quotes around the
    // network name are taken off before it is stored.
    QTest::newRow("network interface")
        << plain << 50 << 0 << lengthPrefixed({"\x01", "\"Home\"", "10.0.0.2", "10.0.0.3"})
        << Entries{"4=1", "5=Home", "6=10.0.0.2", "7=10.0.0.3"};
    // An empty reply still writes the mode entry, with 4 as the value for a mode that was not
    // sent.
    QTest::newRow("network interface without a mode byte")
        << plain << 50 << 0 << QByteArray() << Entries{"4=4"};
    // The seventh byte is a terminating zero that must not end up in the stored text.
    QTest::newRow("settings password in the clear") << plain << 51 << 0 << QByteArray("s3cret\0", 7)
                                                    << Entries{"22=s3cret"};
    // These bytes are not readable text, so they are stored as hex digits: 01 02 ff becomes
    // "0102ff".
    QTest::newRow("settings password kept encrypted")
        << AesPasswordVersion << 51 << 0 << QByteArray("\x01\x02\xff", 3) << Entries{"22=0102ff"};
}

void tst_DeviceReportHook::queryResults()
{
    QFETCH(QString, version);
    QFETCH(int, cmd);
    QFETCH(int, subopt);
    QFETCH(QByteArray, payload);
    QFETCH(Entries, expected);

    const std::unique_ptr<Device> device = makeDevice(Model, version);
    Received received;
    // A count of -1 with no table asks for every code, so the filter cannot be the reason for a
    // missing report.
    QVERIFY(device->setReplyCallback(received.callback(), -1, nullptr));
    reportData(*device, Finished, cmd, subopt, payload);
    compareEntries(*device, expected);
    // The exact list shows that storing the value does not use up the report: the caller still
    // gets it, and gets it once.
    QCOMPARE(received.list, QStringList{QStringLiteral("2:%1.%2").arg(cmd).arg(subopt)});
}

void tst_DeviceReportHook::setResults_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("subopt");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Entries>("expected");

    // A set report carries the password as typed, whereas a query reply brings it encrypted
    // already. The device has to encrypt "n3w" itself and keep the hex text, the same form that a
    // query leaves behind.
    const QString encrypted = QString::fromLatin1(DevDef::devicePasswordAesEncrypt(KeyText, "n3w").toHex());
    QTest::newRow("new password in the clear") << PlainPasswordVersion << 51 << 1 << QByteArray("n3w")
                                               << Entries{"22=n3w"};
    QTest::newRow("new password encrypted") << AesPasswordVersion << 51 << 1 << QByteArray("n3w")
                                            << Entries{"22=" + encrypted};
    QTest::newRow("device name") << PlainPasswordVersion << 58 << 1 << QByteArray("Hall") << Entries{"3=Hall"};
    // The suboption decides here: the same command with suboption 0 stores its payload in entry
    // 18, with suboption 1 the entry stays empty.
    QTest::newRow("a time-zone set is no time-zone answer")
        << PlainPasswordVersion << 74 << 1 << QByteArray("Asia/Tokyo") << Entries{"18="};
}

// No callback is installed, so these rows also show that the info entries are updated when nobody
// listens.
void tst_DeviceReportHook::setResults()
{
    QFETCH(QString, version);
    QFETCH(int, cmd);
    QFETCH(int, subopt);
    QFETCH(QByteArray, payload);
    QFETCH(Entries, expected);

    const std::unique_ptr<Device> device = makeDevice(Model, version);
    reportData(*device, Finished, cmd, subopt, payload);
    compareEntries(*device, expected);
}

// The steps build on one another. A queried password switches RESTful on but grants no access,
// since it does not show that the user knows it. Setting a new one grants access and lets the
// clear text match, although the stored form is encrypted. Removing it, with suboption 2, empties
// the entry and ends RESTful.
void tst_DeviceReportHook::settingsPasswordSetGrantsAccessAndRemoveEndsRestful()
{
    const std::unique_ptr<Device> device = makeDevice(Model, AesPasswordVersion);
    reportData(*device, Finished, 51, 0, QByteArray("\x11\x22", 2));
    QVERIFY(device->isRESTfulActive());
    QVERIFY(!device->isPasswordAccessGranted());

    reportData(*device, Finished, 51, 1, QByteArray("n3w"));
    QVERIFY(device->isPasswordAccessGranted());
    QVERIFY(device->isPasswordMatched(QStringLiteral("n3w")));

    report(*device, Finished, 51, 2);
    QVERIFY(device->getInfo(DI::e_Device_PasswordData).isEmpty());
    QVERIFY(!device->isRESTfulActive());
}

// The ticks are the wait count expected directly after the report, before any time has passed. The
// last row shares command 90 with the signage setting and differs in the suboption alone, so a
// wait chosen by command only would fail there.
void tst_DeviceReportHook::waitActions_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("subopt");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("ticks");

    QTest::newRow("configuration") << 80 << 0 << int(Device::e_ConfigurationApplying) << 35;
    QTest::newRow("password reset") << 79 << 0 << int(Device::e_PasswordResetting) << 5;
    QTest::newRow("signage setting") << 90 << 1 << int(Device::e_SignageSettingApplying) << 3;
    QTest::newRow("presentation setting") << 91 << 1 << int(Device::e_PresentationSettingApplying) << 3;
    QTest::newRow("a signage query starts nothing") << 90 << 0 << int(Device::e_NoWait) << 0;
}

void tst_DeviceReportHook::waitActions()
{
    QFETCH(int, cmd);
    QFETCH(int, subopt);
    QFETCH(int, state);
    QFETCH(int, ticks);

    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    // The report has no data: status, command and suboption are enough to start the wait.
    report(*device, Finished, cmd, subopt);
    QCOMPARE(device->waitActionState(), state);
    QCOMPARE(device->waitActionCount(), ticks);
    // A failure of the same operation starts no wait.
    const std::unique_ptr<Device> other = makeDevice(Model, PlainPasswordVersion);
    // A second device is needed because the first is already waiting, which would hide whether the
    // failure started anything.
    report(*other, Failed, cmd, subopt);
    QCOMPARE(other->waitActionState(), int(Device::e_NoWait));
}

// These answers arrive as progress reports that carry data, not as finished ones.
void tst_DeviceReportHook::dataReports_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("subopt");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Entries>("expected");

    // Wi-Fi and hotspot are both on, and the Wi-Fi wins because it has a usable address. The LAN
    // address goes to its own entry either way.
    QTest::newRow("Wi-Fi network") << 50 << 5
                                   << QByteArray(R"({"wifi": true, "wifi_ssid": "Home", "wifi_ip": "10.0.0.2",
                                                     "hotspot": true, "lan_ip": "10.0.0.3"})")
                                   << Entries{"5=Home", "6=10.0.0.2", "7=10.0.0.3"};
    QTest::newRow("Wi-Fi without an address falls back to the hotspot")
        << 50 << 5
        << QByteArray(R"({"wifi": true, "wifi_ssid": "Home", "wifi_ip": "0.0.0.0", "hotspot": true,
                          "hotspot_ssid": "Spot", "hotspot_ip": "192.168.43.1", "lan_ip": "10.0.0.3"})")
        << Entries{"5=Spot", "6=192.168.43.1", "7=10.0.0.3"};
    // Without any wireless network the entries get placeholders instead of staying empty, while
    // the LAN address is still stored.
    QTest::newRow("no network") << 50 << 5 << QByteArray(R"({"wifi": false, "lan_ip": "10.0.0.3"})")
                                << Entries{"5=----", "6=0.0.0.0", "7=10.0.0.3"};
    QTest::newRow("hub group") << 256 << 2 << QByteArray(R"({"groupName": "G", "groupId": "42"})")
                               << Entries{"21=42"};
    QTest::newRow("an undecodable hub group changes nothing") << 256 << 2 << QByteArray("not json")
                                                              << Entries{"21="};
}

// Sends the same progress status with data and then without, and expects one delivery. This
// includes the undecodable row: its payload changes no entry, yet the report still reaches the
// caller.
void tst_DeviceReportHook::dataReports()
{
    QFETCH(int, cmd);
    QFETCH(int, subopt);
    QFETCH(QByteArray, payload);
    QFETCH(Entries, expected);

    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    Received received;
    device->setReplyCallback(received.callback(), -1, nullptr);
    reportData(*device, InProgress, cmd, subopt, payload);
    compareEntries(*device, expected);
    // Progress of the same operation without data is nobody's business.
    report(*device, InProgress, cmd, subopt);
    QCOMPARE(received.list, QStringList{QStringLiteral("1:%1.%2").arg(cmd).arg(subopt)});
}

void tst_DeviceReportHook::featureList()
{
    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    QSignalSpy updated(device.get(), &Device::s_featureListUpdated);

    reportData(*device, InProgress, 105, 0, QByteArray(R"({"audio_setting_support": true})"));
    QCOMPARE(updated.count(), 1);
    // The payload names only the general audio setting, so the sample-rate feature has to be
    // implied by it.
    QVERIFY(device->deviceFeature(DevDef::FEATURE_AUDIO_SETTING_SAMPLE_RATE));
    QVERIFY(device->isAudioSampleRateSupported());

    // Received later, a list replaces the earlier one, and a denied audio setting implies nothing.
    reportData(*device, InProgress, 105, 0, QByteArray(R"({"audio_setting_support": false})"));
    // Comparing the whole map shows two things: the old value is gone, and no implied feature was
    // added next to the denied one.
    QCOMPARE(device->getDeviceFeatureList().map(), QVariantMap({{QStringLiteral("audio_setting_support"), false}}));

    // A payload that is no JSON object leaves the list as it was.
    reportData(*device, InProgress, 105, 0, QByteArray("[true]"));
    // The signal goes with an accepted list. Two lists were accepted and the array was not, so the
    // count stays at 2.
    QCOMPARE(updated.count(), 2);
    QCOMPARE(device->getDeviceFeatureList().map().size(), 1);
}

// Both kinds of list are kept as user data on the device's info record, and are read back from
// there through the typed accessors.
void tst_DeviceReportHook::timezoneAndAlertLists()
{
    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    reportData(*device, InProgress, 74, 2,
               QByteArray(R"(<timezones><timezone id="Asia/Taipei" offset="GMT+8:00">Taipei</timezone></timezones>)"));
    QCOMPARE(DeviceUserData::getDeviceTimezoneList(*device->info()).size(), 1);
    // A list that does not read keeps the one before.
    reportData(*device, InProgress, 74, 2, QByteArray("<timezones/>"));
    QCOMPARE(DeviceUserData::getDeviceTimezoneList(*device->info()).size(), 1);

    DevDef::DEVICE_ALERT_MSG message;
    message.name = QStringLiteral("fire");
    message.text = QStringLiteral("Leave the building");
    // The payload comes from the matching XML writer, so this is a round trip: the message read
    // back must equal the one written.
    reportData(*device, InProgress, 87, 0, DevDef::toDeviceAlertMsgXmlData({message}));
    QCOMPARE(DeviceUserData::getDeviceAlertMsgList(*device->info()), QList<DevDef::DEVICE_ALERT_MSG>{message});
}

// The rows are the statuses that end a request. InProgress is missing because the body uses it to
// show that the wait goes on.
void tst_DeviceReportHook::featureListWaitEndsWithTheFinalReport_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("finished") << int(Finished);
    QTest::newRow("failed") << int(Failed);
    QTest::newRow("timed out") << int(TimedOut);
    QTest::newRow("refused") << int(Refused);
}

void tst_DeviceReportHook::featureListWaitEndsWithTheFinalReport()
{
    QFETCH(int, status);
    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    // The device says it answers the query.
    device->icrEventCallback(pInteractiveCmdRoutineEvent(new DeviceCtlInfoEvent(DeviceId, 16)));
    // Enters the wait that the rest of the test is about. It comes after the event above, by which
    // the device has announced that it can answer.
    device->refreshDeviceFeatureList();
    QCOMPARE(device->waitActionState(), int(Device::e_FeatureListRequested));
    Received received;
    device->setReplyCallback(received.callback(), -1, nullptr);
    QSignalSpy waits(device.get(), &Device::onWaitActionStateChanged);

    reportData(*device, InProgress, 105, 0, QByteArray("{}"));
    // Receiving the list is not the end of the request; the wait lasts until a final status
    // arrives.
    QCOMPARE(device->waitActionState(), int(Device::e_FeatureListRequested));
    report(*device, status, 105, 0);
    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    // Looks for the signal that carries the old state and false, the end of that wait, and does
    // not depend on how many other signals were sent.
    QVERIFY(waits.contains({int(Device::e_FeatureListRequested), false}));
    // The progress report with data was delivered before, so the final one is looked for at the
    // end of the list.
    QCOMPARE(received.list.last(), QStringLiteral("%1:105.0").arg(status));
}

void tst_DeviceReportHook::idleModeReplies()
{
    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    QSignalSpy idle(device.get(), &Device::s_idleModeStateChanged);
    // The reply is a single byte: 3 reads as awake and 1 as not awake.
    const QByteArray awake("\x03", 1);
    const QByteArray asleep("\x01", 1);

    // The first answer tells even when it shows no change; a repeat does not.
    reportData(*device, Finished, 39, 0, awake);
    reportData(*device, Finished, 39, 0, awake);
    QCOMPARE(idle.count(), 1);
    QVERIFY(device->isAwake());
    reportData(*device, Finished, 39, 0, asleep);
    QCOMPARE(idle.count(), 2);
    QVERIFY(!device->isAwake());
}

void tst_DeviceReportHook::tokenReplyStoresThePasswordThatEarnedIt()
{
    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    device->setAuthDelegate(new AcceptingAuth(QStringLiteral("api-pw")));
    // A token reply without a password asked for changes no password.
    reportData(*device, Finished, 129, 0, QByteArray("token-0"));
    QVERIFY(device->getInfo(DI::e_Device_PasswordData).isEmpty());

    // Leads the device to ask the delegate, which answers at once. The next token reply therefore
    // has a password to confirm, which token-0 did not.
    device->restfulErrorCallback(2);
    reportData(*device, Finished, 129, 0, QByteArray("token-1"));
    // What is stored is the delegate's password, not the token text that came with the reply.
    QCOMPARE(device->getInfo(DI::e_Device_PasswordData), QStringLiteral("api-pw"));
    QVERIFY(device->isPasswordAccessGranted());
    QVERIFY(device->isPasswordMatched(QStringLiteral("api-pw")));
}

// Codes 58 and 153 name the same option in its legacy and RESTful form, and the match works one
// way. A caller that listed 58 also gets 153, but one that listed 153 does not get 58.
void tst_DeviceReportHook::replyCodes_data()
{
    QTest::addColumn<QList<int>>("codes"); // empty: every code
    QTest::addColumn<int>("cmd");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("every code") << QList<int>() << 153 << true;
    QTest::newRow("a listed legacy code") << QList<int>{12, 58} << 58 << true;
    QTest::newRow("an unlisted code") << QList<int>{12, 58} << 57 << false;
    QTest::newRow("a RESTful request of a listed legacy option") << QList<int>{58} << 153 << true;
    QTest::newRow("a legacy report for a listed RESTful request") << QList<int>{153} << 58 << false;
    QTest::newRow("a listed RESTful request") << QList<int>{153} << 153 << true;
}

void tst_DeviceReportHook::replyCodes()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, cmd);
    QFETCH(bool, delivered);

    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    Received received;
    // An empty list turns into -1 and a null table, the form that means every code. A list such as
    // {12, 58} is passed with its length 2.
    const int count = codes.isEmpty() ? -1 : int(codes.size());
    QVERIFY(device->commandHandler(Device::e_PreferredHandler)
                ->setReplyCallback(received.callback(), count, codes.isEmpty() ? nullptr : codes.constData()));
    report(*device, Finished, cmd, 1);
    QCOMPARE(received.list.size(), delivered ? 1 : 0);
}

// Listener and callback share a single code table, and the later registration replaces it. After
// the second call just 12 is listed, so the listener registered for 58 misses the 58 report and
// hears the one for 12.
void tst_DeviceReportHook::listenerAndCallbackShareTheLastTable()
{
    const std::unique_ptr<Device> device = makeDevice(Model, PlainPasswordVersion);
    int heard = 0;
    Received received;
    const int first[] = {58};
    const int second[] = {12};
    QVERIFY(device->setReplyListener(new CountingListener(&heard), 1, first));
    QVERIFY(device->setReplyCallback(received.callback(), 1, second));
    report(*device, Finished, 58, 1);
    report(*device, Finished, 12, 0);
    QCOMPARE(heard, 1);
    QCOMPARE(received.list, QStringList{QStringLiteral("2:12.0")});

    // A table longer than the device keeps is refused and changes nothing.
    QList<int> tooMany(InteractiveCmdHandler::MaxTrackedCodes + 1, 58);
    // Passes one code more than the limit together with an empty callback. The refusal must leave
    // both the old callback and the old table in place, which the next report shows by becoming
    // the second entry.
    QVERIFY(!device->setReplyCallback({}, int(tooMany.size()), tooMany.constData()));
    report(*device, Finished, 12, 0);
    QCOMPARE(received.list.size(), 2);
}

void tst_DeviceReportHook::oldFirmwareFinalReportsAreDropped_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("awaited");
    QTest::newRow("device name") << 58 << QByteArray("Renamed") << false;
    // The wait for the list must end all the same, or every setting is refused as busy.
    QTest::newRow("feature list the device waits for")
        << 105 << QByteArray(R"({"blue_light_filter_support": true})") << true;
}

// With this firmware the finished and failed reports are kept from the caller, store no name and
// raise no end signal, while a time-out still gets through.
void tst_DeviceReportHook::oldFirmwareFinalReportsAreDropped()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(bool, awaited);
    const std::unique_ptr<Device> device = makeDevice(Model, QStringLiteral("v1.5.2"));
    if (awaited) {
        // The device says it answers the query.
        device->icrEventCallback(pInteractiveCmdRoutineEvent(new DeviceCtlInfoEvent(DeviceId, 16)));
        device->refreshDeviceFeatureList();
        QCOMPARE(device->waitActionState(), int(Device::e_FeatureListRequested));
    }
    Received received;
    device->setReplyCallback(received.callback(), -1, nullptr);
    QSignalSpy ended(device.get(), &Device::s_PROTOCOL_END);
    reportData(*device, Finished, cmd, 0, payload);
    report(*device, Failed, cmd, 1);
    report(*device, TimedOut, cmd, 1);
    // Three reports go in and one comes out: for the device name that is "0:58.1".
    QCOMPARE(received.list, QStringList{QStringLiteral("0:%1.1").arg(cmd)});
    QCOMPARE(ended.count(), 0);
    QVERIFY(device->getInfo(DI::e_Device_Name) != QStringLiteral("Renamed"));

    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    // Asks the validator directly whether a rename, 58.1, would be let through now. A wait that
    // was still running would make it refuse.
    CmdValidator::ValidatorDelegate *validator = device->commandHandler(Device::e_LegacyHandler)->delegate();
    QVERIFY(validator);
    const CmdValidator::Verdict rename = validator->validate(false, false, 58, 1);
    QVERIFY2(rename.accepted, qPrintable(rename.message));
}

void tst_DeviceReportHook::jobEventsGoToTheReportingHandler()
{
    auto *info = new Device::DefaultDeviceInfo;
    info->setValue(DI::e_Device_IP, QStringLiteral("127.0.0.82"));
    // Built without makeDevice, because model and firmware are to be learned from the verify
    // event. Monitoring, that event, the RESTful setup and the password reply then follow in this
    // order to make the RESTful handler the preferred one.
    Device device(nullptr, info);
    device.startMonitoring(true);
    device.icrEventCallback(pInteractiveCmdRoutineEvent(new DeviceVerifyEvent(RestfulModel, QStringLiteral("3.1.0"))));
    device.setupRESTfulHandler();
    reportData(device, Finished, 51, 0, QByteArray("pw"));
    const QSharedPointer<InteractiveCmdHandler> restful = device.commandHandler(Device::e_PreferredHandler);
    const QSharedPointer<InteractiveCmdHandler> legacy = device.commandHandler(Device::e_LegacyHandler);
    // If both faces were the legacy handler, the comparison of faces below would prove nothing.
    QVERIFY(restful->isRESTful());

    JobEvents events;
    int queueKey = 0; // only the address identifies the queue
    // There is no queue object behind this pointer, so it may be stored and compared but must not
    // be used to reach members.
    auto *queue = reinterpret_cast<SequentialOperation *>(&queueKey);
    device.statusHandler()->setCallback(queue, {&JobEvents::record, &events});

    // A legacy-only job reports through the legacy handler while the RESTful one is preferred.
    legacy->report(QStringLiteral("Uploading"), false, InProgress, 456, 0, nullptr);
    restful->report(QStringLiteral("done"), false, Finished, 58, 1, nullptr);
    // Comes from the device itself and not from a handler, so it is credited to the preferred one,
    // the RESTful handler.
    device._wrapCallback(QStringLiteral("No permission."), true, Refused, -1, -1, nullptr);
    QCOMPARE(events.faces, (QList<SequenceHandler *>{legacy.data(), restful.data(), restful.data()}));
    QCOMPARE(events.codes, (QList<int>{InProgress, Finished, Refused}));
    // The device was declared before events and queueKey and outlives them, so the callback has to
    // go before they do.
    device.statusHandler()->removeCallback(queue);
}

// Starts a QCoreApplication without a GUI, so no display is needed. The include below it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_DeviceReportHook)
#include "tst_devicereporthook.moc"
