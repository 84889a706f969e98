/*
 * Builds a Device from a handful of plain values and checks which features it reports as
 * supported. makeDevice writes the values into a DefaultDeviceInfo, constructs the Device on it
 * and then attaches a feature list if the row has one. The data functions supply rows, and two of
 * the table-driven tests look up the question to ask by name through featureTests(), while
 * zpLiveHub calls its method directly. The remaining two tests change one device part-way, by an
 * event or by taking it offline, and compare its answers before and after. Order matters in
 * makeDevice: the info is filled before the Device exists, and the list goes in after.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

#include "device/device.h"
#include "devopt/devicefeaturelist.h"
#include "support/legacycontrolinfo.h"
#include "support/socketthreadsettle.h"

namespace {

using DI = DeviceInfo;
using FeatureTest = bool (Device::*)() const;

// The tests by name, so that table rows stay readable.
const QMap<QString, FeatureTest> &featureTests()
{
    // Built once, on the first call, and then shared by the rows of both table-driven tests. A
    // feature named in a row must have an entry here, and its method must take no arguments, be
    // const and return bool to fit the pointer type.
    static const QMap<QString, FeatureTest> tests{
        {QStringLiteral("aesPassword"), &Device::isAesPasswordSupported},
        {QStringLiteral("versionCompatible"), &Device::isVersionCompatible},
        {QStringLiteral("signage"), &Device::isSignageSettingSupported},
        {QStringLiteral("scheduledReboot"), &Device::isScheduledRebootSupported},
        {QStringLiteral("homeScreenConfig"), &Device::isHomeScreenConfigSupported},
        {QStringLiteral("cmdProtoEncrypt"), &Device::isCmdProtoEncryptSupported},
        {QStringLiteral("liveReceiver"), &Device::isLiveReceiverSupported},
        {QStringLiteral("dsService"), &Device::isDsServiceSupported},
        {QStringLiteral("screenLock"), &Device::isScreenLockSupported},
        {QStringLiteral("audio"), &Device::isAudioSettingSupported},
        {QStringLiteral("audioSampleRate"), &Device::isAudioSampleRateSupported},
        {QStringLiteral("appStatus"), &Device::isAppStatusSupported},
        {QStringLiteral("liveScreen"), &Device::isZpLiveScreenSupported},
        {QStringLiteral("kickstick"), &Device::isKickstickStatusSupported},
        {QStringLiteral("disableWifiBt"), &Device::isDisableWifiBluetoothDriverSupported},
        {QStringLiteral("independentWireless"), &Device::isIndependentWirelessNetworkConfigureSupported},
        {QStringLiteral("miracast"), &Device::isMiracastSettingSupported},
        {QStringLiteral("miracastPassword"), &Device::isMiracastPasswordSupported},
        {QStringLiteral("blueLight"), &Device::isBlueLightFilterSupported},
        {QStringLiteral("loginSetting"), &Device::isLoginSettingSupported},
        {QStringLiteral("logDownload"), &Device::isLogDownloadSupported},
        {QStringLiteral("zpLiveHub"), &Device::isZpLiveHubSupported},
        {QStringLiteral("sleepTimer"), &Device::isSleepTimerSupported},
        {QStringLiteral("dynamicTimezone"), &Device::isDynamicTimezoneListSupported},
        {QStringLiteral("mirroring"), &Device::isMirroringTrafficMonitorSupported},
        {QStringLiteral("deviceFeatureList"), &Device::isDeviceFeatureListSupported},
        {QStringLiteral("zpAlert"), &Device::isZpAlertSupported},
    };
    return tests;
}

// A model of a type that passes most firmware gates at "1.0.0", and one that passes almost none.
const QString Modern = QStringLiteral("ZeloBeam-ZB-P61");
// Not hopeless in every row: this model still gets aesPassword from v2.6.2, and loginSetting at
// 2.7.0 once the handler has reported and the edition is 0.
const QString Old = QStringLiteral("ZeloBeam-ZB-B8");

// An aggregate that callers fill by position, so the field order is part of its contract. Four of
// the five fields are QString: swapping model and version, or edition and region, would still
// compile and quietly test the wrong device.
struct DeviceTraits
{
    // Empty, or a name that is in no table, makes the model unknown.
    QString model;
    // May carry a leading v or be empty. An empty version fails a firmware gate, but it does not
    // stop rules that go by type alone.
    QString version;
    QByteArray features; // a JSON object, or empty for a device that sent no list
    // Kept as text because empty and "0" are different cases: loginSetting is expected for "0" and
    // refused for an empty edition.
    QString edition;
    QString region;
};

// The caller owns the result, and each row gets a fresh device, so nothing a row sets or reports
// carries over to the next.
std::unique_ptr<Device> makeDevice(const DeviceTraits &traits)
{
    auto *info = new DefaultDeviceInfo;
    info->setValue(DI::e_Device_IP, QStringLiteral("127.0.0.1"));
    info->setValue(DI::e_Device_FirmwareName, traits.model);
    info->setValue(DI::e_Device_QdvVersion, traits.version);
    info->setValue(DI::e_Device_Edition, traits.edition);
    info->setValue(DI::e_Device_FirmwareRegion, traits.region);
    auto device = std::make_unique<Device>(nullptr, info);
    // Leaving the list unset is a different case from setting one that lacks the feature, and the
    // tables test both. Only empty bytes mean "no list"; the text {} would attach a list with no
    // entries.
    if (!traits.features.isEmpty()) {
        // Malformed JSON does not fail here: fromJson then gives a null document, whose object is
        // empty, so a typing slip in a row would behave like a silent list. Check a new row's JSON
        // when it unexpectedly falls back.
        const QVariantMap map = QJsonDocument::fromJson(traits.features).object().toVariantMap();
        // Goes through the info held by the finished device, which is why this step comes after
        // construction.
        DeviceUserData::setDeviceFeatureList(*device->info(), DevDef::DEVICE_FEATURE_LIST(map));
    }
    return device;
}

} // namespace

// What a device can do, from its feature list, the firmware table and fixed rules by type: the
// list decides wherever it names a feature, even when it says no; a silent list falls back.
class tst_DeviceFeatures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, after the last test function. A false result is reported as a
    // failure of the run even if all rows passed.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the two must be renamed together.
    void featureListBeforeFirmware_data();
    void featureListBeforeFirmware();
    void handlerDecidesWhenListIsSilent_data();
    void handlerDecidesWhenListIsSilent();
    void featureListQueryAnnouncedByControlFlags();
    void zpLiveHub_data();
    void zpLiveHub();
    void offlineDeviceAnswersFromLastKnownModel();
};

// The values in a row follow the column order, and each QFETCH type must match its column. That is
// why the JSON literals are wrapped in QByteArray: a bare literal would be stored as a QString and
// not fit the features column.
void tst_DeviceFeatures::featureListBeforeFirmware_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<bool>("expected");

    const QByteArray none;
    // A list that exists but says nothing about the features of the rows using it, which separates
    // "list without this name" from "no list at all".
    const QByteArray unrelated = R"({"zelo_ds_support": false})";

    QTest::newRow("no list: the gate answers") << "signage" << Modern << "1.0.0" << none << true;
    // The high version is deliberate: with 9.0.0 the refusal can only come from the type, not from
    // a version that is too low.
    QTest::newRow("no list: the gate refuses an old type") << "signage" << Old << "9.0.0" << none << false;
    QTest::newRow("silent list: the gate answers") << "signage" << Modern << "1.0.0" << unrelated << true;
    QTest::newRow("list says no although the gate holds")
        << "signage" << Modern << "1.0.0" << QByteArray(R"({"signage_setting_support": false})") << false;
    QTest::newRow("list says yes although the gate fails")
        << "signage" << Old << "1.0.0" << QByteArray(R"({"signage_setting_support": true})") << true;
    // The name is present but its value is the number 0. Code that only checked for the key would
    // answer true here.
    QTest::newRow("list value read by its truth, not its presence")
        << "scheduledReboot" << Modern << "1.0.0" << QByteArray(R"({"scheduled_reboot_support": 0})") << false;
    QTest::newRow("home screen falls back to its own gate")
        << "homeScreenConfig" << Modern << "1.0.0" << unrelated << true;
    QTest::newRow("command encryption listed") << "cmdProtoEncrypt" << Old << "1.0.0"
                                               << QByteArray(R"({"cmd_proto_encrypt_support": true})") << true;
    // Same model as the first row, which passes at "1.0.0", so the empty version alone makes the
    // gate fail.
    QTest::newRow("gate without a version") << "signage" << Modern << "" << none << false;

    // Together with the next row this pins the limit for this type: 2.6.2 passes and 2.6.1 does
    // not. The v must be skipped when versions are compared.
    QTest::newRow("AES password from the gate with a v prefix") << "aesPassword" << Old << "v2.6.2" << none << true;
    QTest::newRow("AES password below the minimum") << "aesPassword" << Old << "2.6.1" << none << false;
    QTest::newRow("the program manages a known type") << "versionCompatible" << Old << "" << none << true;
    QTest::newRow("the program cannot manage an unknown model")
        << "versionCompatible" << "no such model" << "1.0.0" << none << false;

    // Features that only the list can give.
    for (const char *test : {"liveReceiver", "dsService", "screenLock", "audio", "appStatus", "liveScreen",
                             "disableWifiBt", "independentWireless"}) {
        // Modern is used because it passes most gates, so a firmware fallback added to one of
        // these features by mistake is likely to show up. The feature name goes into the row name
        // to tell the rows apart in a failure report.
        QTest::addRow("%s: no list, no feature", test) << test << Modern << "1.0.0" << none << false;
    }
    QTest::newRow("screen lock listed")
        << "screenLock" << Old << "1.0.0" << QByteArray(R"({"screen_lock_support": true})") << true;
    QTest::newRow("driver switch listed") << "disableWifiBt" << Old << "1.0.0"
                                          << QByteArray(R"({"disable_wifi_bluetooth_driver_support": true})") << true;
    // The default is reversed for this feature: without a list, or with a silent one, the answer
    // is yes, and only an explicit false turns it off.
    QTest::newRow("dongle status without a list") << "kickstick" << Old << "" << none << true;
    QTest::newRow("dongle status with a silent list") << "kickstick" << Old << "" << unrelated << true;
    QTest::newRow("dongle status denied by the list")
        << "kickstick" << Old << "" << QByteArray(R"({"kickstick_dongle_support": false})") << false;

    // Two entries must agree. Audio settings come from the list alone, so leaving out
    // audio_setting_support counts as a no, and the sample-rate entry cannot make up for it.
    QTest::newRow("sample rate without audio settings")
        << "audioSampleRate" << Modern << "1.0.0" << QByteArray(R"({"audio_setting_sample_rate_support": true})")
        << false;
    QTest::newRow("sample rate with audio settings denied")
        << "audioSampleRate" << Modern << "1.0.0"
        << QByteArray(R"({"audio_setting_support": false, "audio_setting_sample_rate_support": true})") << false;
    QTest::newRow("sample rate with audio settings")
        << "audioSampleRate" << Modern << "1.0.0"
        << QByteArray(R"({"audio_setting_support": true, "audio_setting_sample_rate_support": true})") << true;

    // The empty version shows that a fixed rule by type answers here, since a gate would fail
    // without one. The list still outranks that rule, as the row with an explicit false for the
    // same model shows.
    QTest::newRow("Miracast on a type that always has it") << "miracast" << "ZeloBeam-ZB-H52" << "" << none << true;
    QTest::newRow("Miracast from the gate") << "miracast" << Modern << "1.0.0" << none << true;
    QTest::newRow("Miracast on an old type") << "miracast" << Old << "1.0.0" << none << false;
    QTest::newRow("Miracast denied by the list on a type that always has it")
        << "miracast" << "ZeloBeam-ZB-H52" << "" << QByteArray(R"({"miracast_setting_support": false})") << false;
    // Old has no Miracast by its gate and the list does not name the setting, so the password
    // entry is true but has nothing to build on.
    QTest::newRow("Miracast password needs the Miracast setting")
        << "miracastPassword" << Old << "1.0.0" << QByteArray(R"({"miracast_pw_enable_support": true})") << false;
    QTest::newRow("Miracast password from the gate") << "miracastPassword" << Modern << "1.0.0" << none << true;

    // An exception to the list's priority: for this model the fixed refusal comes first, so even a
    // listed true gives false. The next row has the same list on another model and gets true.
    QTest::newRow("blue-light filter never on this panel")
        << "blueLight" << "ZP-J74" << "9.0.0" << QByteArray(R"({"blue_light_filter_support": true})") << false;
    QTest::newRow("blue-light filter listed elsewhere")
        << "blueLight" << Old << "1.0.0" << QByteArray(R"({"blue_light_filter_support": true})") << true;

    QTest::newRow("log download never on an unknown model") << "logDownload" << "" << "1.0.0" << none << false;
    // Refused in spite of the high version, so the model decides. Its sibling ZeloBeam-ZB-T32 gets
    // the feature at 3.2.0 in the handler table.
    QTest::newRow("log download not on the first hardware variant")
        << "logDownload" << "ZeloBeam-ZB-T31" << "9.0.0" << none << false;
}

void tst_DeviceFeatures::featureListBeforeFirmware()
{
    QFETCH(QString, test);
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(QByteArray, features);
    QFETCH(bool, expected);

    QVERIFY2(featureTests().contains(test), qPrintable(test));
    const std::unique_ptr<Device> device = makeDevice({model, version, features, {}, {}});
    QCOMPARE((device.get()->*featureTests().value(test))(), expected);
}

// Adds a third source to the list and the gate: what the command handler has learnt about the
// device. Rows come mostly in pairs that differ in one input, so that a failure points to the
// source at fault.
void tst_DeviceFeatures::handlerDecidesWhenListIsSilent_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("handlerVersion"); // empty: the handler has learnt nothing yet
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<bool>("expected");

    const QByteArray none;
    const QString v1 = QStringLiteral("1.0.0");
    QTest::newRow("sleep timer before the handler knows the device") << "sleepTimer" << Modern << v1 << "" << ""
                                                                     << none << false;
    QTest::newRow("sleep timer from the handler") << "sleepTimer" << Modern << v1 << v1 << "" << none << true;
    QTest::newRow("time-zone list from handler and gate") << "dynamicTimezone" << Modern << v1 << v1 << "" << none
                                                          << true;
    // Model and version are those of the row before, and only the handler's report is absent. The
    // handler and the gate are both needed when no list speaks.
    QTest::newRow("time-zone list: the gate alone is not enough") << "dynamicTimezone" << Modern << v1 << "" << ""
                                                                  << none << false;
    // A listed true is enough by itself and replaces both of the other conditions.
    QTest::newRow("time-zone list listed, handler silent")
        << "dynamicTimezone" << Modern << v1 << "" << "" << QByteArray(R"({"dynamic_timezone_list_support": true})")
        << true;
    QTest::newRow("traffic monitor denied by the list although the handler has it")
        << "mirroring" << Modern << v1 << v1 << "" << QByteArray(R"({"mirroring_traffic_monitor_support": false})")
        << false;
    QTest::newRow("login setting on edition 0") << "loginSetting" << Old << "2.7.0" << "2.7.0" << "0" << none << true;
    QTest::newRow("login setting on another edition") << "loginSetting" << Old << "2.7.0" << "2.7.0" << "1" << none
                                                      << false;
    // An empty edition must not count as edition 0. Converting the text to a number without
    // checking it would turn "" into 0 and wrongly give true.
    QTest::newRow("login setting without an edition") << "loginSetting" << Old << "2.7.0" << "2.7.0" << "" << none
                                                      << false;
    QTest::newRow("feature-list query from the handler") << "deviceFeatureList" << Modern << v1 << v1 << "" << none
                                                         << true;
    QTest::newRow("feature-list query unknown") << "deviceFeatureList" << Modern << v1 << "" << "" << none << false;
    QTest::newRow("log download on the second hardware variant")
        << "logDownload" << "ZeloBeam-ZB-T32" << "3.2.0" << "3.2.0" << "" << none << true;
    QTest::newRow("blue-light filter from handler and gate") << "blueLight" << "ZeloBeam-ZB-P71" << v1 << v1 << ""
                                                             << none << true;
    // The handler has reported the same version as in the row before, and only the model differs
    // (P61 instead of P71), so this refusal comes from the gate.
    QTest::newRow("blue-light filter: handler without the gate") << "blueLight" << Modern << v1 << v1 << "" << none
                                                                 << false;
    QTest::newRow("panel alerts from the handler") << "zpAlert" << Modern << v1 << v1 << "" << none << true;
}

void tst_DeviceFeatures::handlerDecidesWhenListIsSilent()
{
    QFETCH(QString, test);
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(QString, handlerVersion);
    QFETCH(QString, edition);
    QFETCH(QByteArray, features);
    QFETCH(bool, expected);

    // Must come before the call below: for an unknown name QMap::value gives a null member
    // pointer, and calling through that is undefined. QVERIFY2 leaves the function on failure, so
    // the call is never reached.
    QVERIFY2(featureTests().contains(test), qPrintable(test));
    const std::unique_ptr<Device> device = makeDevice({model, version, features, edition, {}});
    // The report has to arrive before the question is asked. Skipping it for an empty version
    // keeps the handler in the state of a device it has not heard from.
    if (!handlerVersion.isEmpty())
        reportControlInfo(*device, handlerVersion);
    // unique_ptr has no ->* operator, so the call needs the raw pointer. The outer parentheses are
    // required because a function call binds tighter than ->*.
    QCOMPARE((device.get()->*featureTests().value(test))(), expected);
}

void tst_DeviceFeatures::featureListQueryAnnouncedByControlFlags()
{
    const std::unique_ptr<Device> device = makeDevice({Old, QStringLiteral("1.0.0"), {}, {}, {}});
    // The starting point: without a list or a handler report the answer is no, so the yes below
    // can only come from the event.
    QVERIFY(!device->isDeviceFeatureListSupported());
    // Delivered by a direct call, not through an event loop, so the new answer is expected as soon
    // as it returns.
    device->icrEventCallback(pInteractiveCmdRoutineEvent(new DeviceCtlInfoEvent(QStringLiteral("ZB-0001"), 16)));
    QVERIFY(device->isDeviceFeatureListSupported());
}

// A table of its own because this feature also depends on the region, which the general tables
// leave empty.
void tst_DeviceFeatures::zpLiveHub_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<bool>("expected");

    const QByteArray none;
    // The region makes the difference: the same model with "US" has the hub even at 1.0.0, while
    // with "FR" it needs live_receiver_support from the list, whatever the version.
    QTest::newRow("French gateway panel without the receiver feature") << "ZP-J74" << "FR" << "9.0.0" << none << false;
    QTest::newRow("French gateway panel with the receiver feature")
        << "ZP-J74" << "FR" << "9.0.0" << QByteArray(R"({"live_receiver_support": true})") << true;
    QTest::newRow("the same panel elsewhere") << "ZP-J74" << "US" << "1.0.0" << none << true;
    QTest::newRow("receiver denied, hub listed")
        << Old << "" << "" << QByteArray(R"({"live_receiver_support": false, "zp_live_support": true})") << true;
    // A denied receiver outweighs the fixed rule by type: ZP-F17 has the hub when no list exists,
    // but loses it here because the list says no to the receiver and does not name the hub. In the
    // row above, the hub's own entry rescues it.
    QTest::newRow("receiver denied, hub not listed")
        << "ZP-F17" << "" << "" << QByteArray(R"({"live_receiver_support": false})") << false;
    QTest::newRow("this type always has the hub") << "ZP-F17" << "" << "" << none << true;
    QTest::newRow("first hardware variant has no hub") << "ZeloBeam-ZB-T31" << "" << "9.0.0" << none << false;
    QTest::newRow("second hardware variant from the gate") << "ZeloBeam-ZB-T32" << "" << "3.2.0" << none << true;
    // One step below the limit: 3.2.0 passes and 3.1.9 fails, so the parts are compared as numbers
    // from the left and the 9 at the end does not help.
    QTest::newRow("second hardware variant below the gate") << "ZeloBeam-ZB-T32" << "" << "3.1.9" << none << false;
    QTest::newRow("unknown model") << "" << "" << "" << none << false;
}

void tst_DeviceFeatures::zpLiveHub()
{
    QFETCH(QString, model);
    QFETCH(QString, region);
    QFETCH(QString, version);
    QFETCH(QByteArray, features);
    QFETCH(bool, expected);

    // The region is the second column of the table but the last field of DeviceTraits, so the
    // order changes here.
    const std::unique_ptr<Device> device = makeDevice({model, version, features, {}, region});
    QCOMPARE(device->isZpLiveHubSupported(), expected);
}

void tst_DeviceFeatures::offlineDeviceAnswersFromLastKnownModel()
{
    const std::unique_ptr<Device> device = makeDevice({Modern, QStringLiteral("1.0.0"), {}, {}, {}});
    QVERIFY(device->isZpLiveHubSupported());
    // Taking the device offline clears its firmware name, which the next check confirms before the
    // answers are compared.
    device->handleAliveState(0);
    QVERIFY(device->getInfo(DI::e_Device_FirmwareName).isEmpty());
    // An empty model without history gives no hub, as the "unknown model" row shows. The yes here
    // must therefore come from the model remembered from before the device went offline.
    QVERIFY(device->isZpLiveHubSupported());
    QVERIFY(!device->isSignageSettingSupported()); // the gates read the current model, now gone
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in a .cpp file and its generated code must see the full
// class.
QTEST_GUILESS_MAIN(tst_DeviceFeatures)
#include "tst_devicefeatures.moc"
