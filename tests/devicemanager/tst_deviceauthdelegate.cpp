/*
 * Checks how a device password is asked for, compared and granted, with a scripted prompter
 * standing in for the dialogs. A test sets the answers on the prompter, asks through a delegate,
 * through the prompt for several devices or through the device's settings access, and then
 * compares the status with the recorded titles and warnings. The prompter runs hooks inside the
 * open prompt and the open warning, which is how a test makes a nested request, cancels the prompt
 * or removes a device at that moment. The prompter must be installed before a request, and the
 * last test runs the same checks against simulated devices over the network.
 */
#include <QPointer>
#include <QTest>

#include <functional>
#include <utility>

#include "core/messages.h"
#include "devicemanager/deviceauthdelegate.h"
#include "devicemanager/devicepasswordprompter.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/leavewhileprompting.h"
#include "support/scripteddevicemanager.h"

namespace {

using Info = Device::DeviceInfo;

// A password prompt that answers as scripted; during exec it runs the test's hook, so a test can
// make a second request while this prompt is open.
class ScriptedPrompt final : public QObject, public DevicePasswordPrompter::Prompt
{
    Q_OBJECT

public:
    bool exec() override
    {
        // The hook runs before the return value is worked out, so a forced quit made inside it
        // turns a prompt scripted to accept into a cancelled one.
        if (duringExec)
            duringExec();
        return accept && !forcedQuit;
    }
    QString getPassword() const override { return password; }
    bool isKeepChecked() const override { return keep; }
    QObject *object() override { return this; }

    bool accept = true;
    QString password;
    bool keep = false;
    bool forcedQuit = false;
    std::function<void()> duringExec;

public Q_SLOTS:
    void slot_forceQuit() { forcedQuit = true; }
};

// Installs itself for as long as it lives and uninstalls in the destructor, so a test keeps one on
// its stack and leaves no prompter behind for the next test.
class ScriptedPrompter final : public DevicePasswordPrompter
{
public:
    ScriptedPrompter() { install(this); }
    ~ScriptedPrompter() override { install(nullptr); }

    Prompt *createPasswordPrompt(const QString &title) override
    {
        titles.append(title);
        auto *prompt = new ScriptedPrompt;
        // The answers are copied when the prompt is created: changing the prompter's fields later
        // affects the next prompt, not one that is already open.
        prompt->accept = accept;
        prompt->password = password;
        prompt->keep = keep;
        prompt->duringExec = duringExec;
        return prompt;
    }
    void showWarning(const QString &title, const QString &text) override
    {
        // Title and text are joined with a bar so that one string comparison covers both. The
        // entry is recorded before the hook runs, so a nested request already finds it in the
        // list.
        warnings.append(title + QLatin1Char('|') + text);
        if (duringWarning)
            duringWarning();
    }

    bool accept = true;
    QString password;
    bool keep = false;
    std::function<void()> duringExec;
    // Runs while the warning box is open, as a poll that fails meanwhile would.
    std::function<void()> duringWarning;
    QStringList titles;
    QStringList warnings;
};

// The device has no parent, so the caller owns it and must delete it.
Device *makeDevice(const QString &ip, const QString &passwordData)
{
    auto *info = new Device::DefaultDeviceInfo;
    info->setValue(Info::e_Device_IP, ip);
    info->setValue(Info::e_Device_ID, QStringLiteral("ZB-") + ip.section(QLatin1Char('.'), 3));
    info->setValue(Info::e_Device_PasswordData, passwordData);
    return new Device(nullptr, info);
}

// Has the title|text form that showWarning records.
const QString Mismatch = QStringLiteral("Zelo Fleet Console|Password doesn't match.");

// A delegate that answers granted whatever its prompt saw: the device must not rely on its
// delegate to notice that the device left meanwhile.
class GrantingAuthDelegate final : public Device::AuthDelegate
{
public:
    explicit GrantingAuthDelegate(std::function<void()> whilePrompting) : _whilePrompting(std::move(whilePrompting)) {}
    Device::AuthResult requestPassword(Device *) override
    {
        // The hook may free the device that is asking, so the device argument is left unnamed and
        // nothing is read from it afterwards.
        _whilePrompting();
        Device::AuthResult result;
        result.password = QStringLiteral("pw");
        result.status = 0;
        result.accepted = true;
        return result;
    }
    bool isPrompting() const override { return false; }

private:
    std::function<void()> _whilePrompting;
};

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, and builds a
// fresh set of local prompter, delegate and devices each time.
class tst_DeviceAuthDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestPassword_data();
    void requestPassword();
    void secondPromptWhileOneIsOpenIsBusy();
    void promptDevicesPassword_data();
    void promptDevicesPassword();
    void deviceLeavesWhilePrompting_data();
    void deviceLeavesWhilePrompting();
    void noSecondPromptOverTheWarning();
    void passwordOfEverySimulatedModel_data();
    void passwordOfEverySimulatedModel();
};

void tst_DeviceAuthDelegate::requestPassword_data()
{
    QTest::addColumn<bool>("prompter");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<int>("warnings");

    QTest::newRow("no password data: granted without a prompt") << true << "" << true << "" << false << 0 << true << 0 << 0;
    QTest::newRow("right password with Keep") << true << "pw" << true << "pw" << true << 0 << true << 1 << 0;
    // Status and accepted differ here: status 0 says the password was right, while accepted stays
    // false because the user did not ask to keep the access.
    QTest::newRow("right password without Keep") << true << "pw" << true << "pw" << false << 0 << false << 1 << 0;
    QTest::newRow("wrong password: one warning, refused") << true << "pw" << true << "nope" << true << 1 << false << 1 << 1;
    // The typed text equals the stored password, so the refusal can only come from the cancel and
    // not from a mismatch.
    QTest::newRow("cancelled: refused without a warning") << true << "pw" << false << "pw" << false << 1 << false << 1 << 0;
    QTest::newRow("no prompter installed: refused") << false << "pw" << true << "pw" << false << 1 << false << 0 << 0;
}

void tst_DeviceAuthDelegate::requestPassword()
{
    QFETCH(bool, prompter);
    QFETCH(QString, stored);
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(bool, keep);
    QFETCH(int, status);
    QFETCH(bool, accepted);
    QFETCH(int, prompts);
    QFETCH(int, warnings);

    ScriptedPrompter scripted;
    // The scripted prompter has just installed itself, so this takes it out again. The object
    // stays alive to show that no title and no warning reached it.
    if (!prompter)
        DevicePasswordPrompter::install(nullptr);
    scripted.accept = accept;
    scripted.password = typed;
    scripted.keep = keep;
    const std::unique_ptr<Device> device(makeDevice(QStringLiteral("127.0.47.5"), stored));
    _DeviceAuthDelegate delegate;

    const Device::AuthResult result = delegate.requestPassword(device.get());
    QCOMPARE(result.status, status);
    QCOMPARE(result.accepted, accepted);
    // The condition groups as (status == 0 && prompts). A device without password data gives
    // status 0 with no prompts, and then the returned password has to be empty.
    QCOMPARE(result.password, status == 0 && prompts ? typed : QString());
    QCOMPARE(scripted.titles.size(), prompts);
    if (prompts)
        QCOMPARE(scripted.titles.first(), QStringLiteral("ZB-5 [127.0.47.5]"));
    // Builds a list of that many copies of the text: 0 expects an empty list, 1 expects a single
    // mismatch warning.
    QCOMPARE(scripted.warnings, QStringList(warnings, Mismatch));
    QVERIFY(!delegate.isPrompting());
}

void tst_DeviceAuthDelegate::secondPromptWhileOneIsOpenIsBusy()
{
    ScriptedPrompter scripted;
    scripted.password = QStringLiteral("pw");
    const std::unique_ptr<Device> first(makeDevice(QStringLiteral("127.0.47.1"), QStringLiteral("pw")));
    const std::unique_ptr<Device> second(makeDevice(QStringLiteral("127.0.47.2"), QStringLiteral("pw")));
    // Two delegates for two devices: the open prompt of one has to make the other busy as well, so
    // the prompting state is not kept per delegate.
    _DeviceAuthDelegate one;
    _DeviceAuthDelegate other;
    Device::AuthResult nested;
    bool promptingDuringExec = false;
    scripted.duringExec = [&] {
        promptingDuringExec = other.isPrompting();
        nested = other.requestPassword(second.get());
        // Closing the open prompt from elsewhere makes it answer as cancelled.
        other.cancelPrompt();
    };

    const Device::AuthResult outer = one.requestPassword(first.get());
    QVERIFY(promptingDuringExec);
    QCOMPARE(nested.status, 2);
    // The prompt was scripted to accept the right password, so status 1 shows that the cancel from
    // the other delegate reached it.
    QCOMPARE(outer.status, 1);
    QCOMPARE(scripted.titles.size(), 1);
    QVERIFY(!one.isPrompting());
    // Once closed, the next request prompts again.
    scripted.duringExec = {};
    // The hook had to be cleared first, or it would cancel this prompt too and the status would be
    // 1.
    QCOMPARE(other.requestPassword(second.get()).status, 0);
}

void tst_DeviceAuthDelegate::promptDevicesPassword_data()
{
    QTest::addColumn<QStringList>("stored"); // password data per device
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("granted"); // devices granted afterwards, with Keep

    const QStringList none{"", "", ""};
    // With "pw" typed, the first and fourth devices match and the two without a password are
    // granted anyway, which makes 4. With "bad" typed or the prompt cancelled, only the latter two
    // remain.
    const QStringList mixed{"pw", "", "other", "pw", ""};
    QTest::newRow("none needs a password") << none << true << "x" << true << 0 << 0 << 3;
    QTest::newRow("all match") << QStringList{"pw", "pw"} << true << "pw" << true << 1 << 0 << 2;
    QTest::newRow("some match: the others refuse later") << mixed << true << "pw" << true << 1 << 0 << 4;
    QTest::newRow("none matches: one warning, false") << mixed << true << "bad" << false << 1 << 1 << 2;
    QTest::newRow("cancelled") << mixed << false << "pw" << false << 1 << 0 << 2;
}

void tst_DeviceAuthDelegate::promptDevicesPassword()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    QFETCH(int, prompts);
    QFETCH(int, warnings);
    QFETCH(int, granted);

    ScriptedPrompter scripted;
    scripted.accept = accept;
    scripted.password = typed;
    // Keep makes the grant outlast the call, so that it can be counted per device at the end.
    scripted.keep = true;
    // Owns the devices while the plain list is what the function under test takes. Growing the
    // vector moves the owners, not the devices, so the pointers in the list stay valid.
    std::vector<std::unique_ptr<Device>> owned;
    QList<Device *> devices;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        owned.emplace_back(makeDevice(QStringLiteral("127.0.47.%1").arg(10 + i), stored.at(i)));
        devices.append(owned.back().get());
    }

    // A marker that shows whether the output was written at all, since an empty string could also
    // be a result.
    QString out = QStringLiteral("untouched");
    // The leading :: is needed because this test slot has the same name as the free function and
    // would hide it.
    QCOMPARE(::promptDevicesPassword(QStringLiteral("Reboot"), devices, &out), answer);
    QCOMPARE(scripted.titles.size(), prompts);
    // The number in the title counts every device passed in, including those without a password:
    // the mixed rows expect (5), though only three of the devices have one.
    if (prompts)
        QCOMPARE(scripted.titles.first(),
                 Messages::getInstance()->get(55) + QStringLiteral(" : Reboot (%1)").arg(stored.size()));
    // An accepted prompt hands out the typed text even when it matches no device: the "bad" row
    // expects "bad" here together with the answer false.
    QCOMPARE(out, prompts && accept ? typed : QStringLiteral("untouched"));
    QCOMPARE(scripted.warnings, QStringList(warnings, Mismatch));
    int grantedNow = 0;
    for (Device *device : std::as_const(devices))
        grantedNow += device->isPasswordAccessGranted() ? 1 : 0;
    QCOMPARE(grantedNow, granted);
}

void tst_DeviceAuthDelegate::deviceLeavesWhilePrompting_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::newRow("settings access through the manager's delegate") << "access";
    QTest::newRow("settings access through a delegate that grants anyway") << "access-granting";
    QTest::newRow("one password for several devices") << "several";
}

// The difference poll removes a device while its password prompt is open: nothing touches the
// freed device, the caller is told no for it, and the devices that stayed go on.
void tst_DeviceAuthDelegate::deviceLeavesWhilePrompting()
{
    QFETCH(QString, prompt);
    ScriptedDeviceManager manager;
    Device *leaving = manager.listDevice(QStringLiteral("127.0.47.30"), QStringLiteral("ZB-1030"));
    Device *staying = manager.listDevice(QStringLiteral("127.0.47.31"), QStringLiteral("ZB-1031"));
    for (Device *device : {leaving, staying}) {
        device->_commitInfo(Info::e_Device_PasswordData, QStringLiteral("pw"));
        device->setAuthDelegate(new _DeviceAuthDelegate);
    }
    // Becomes null when the device is destroyed, so it can be tested after the raw pointer is no
    // longer usable.
    const QPointer<Device> heldLeaving = leaving;
    bool freedInPrompt = false;
    const auto leave = [&] { freedInPrompt = leaveWhilePrompting(&manager, {leaving}); };
    ScriptedPrompter scripted;
    scripted.password = QStringLiteral("pw");
    scripted.duringExec = leave;

    if (prompt == QLatin1String("several")) {
        // The password matched the device that stayed.
        QVERIFY(::promptDevicesPassword(QStringLiteral("Reboot"), {leaving, staying}));
    } else {
        // This row bypasses the scripted prompter: the delegate runs the removal itself and still
        // answers granted, so the refusal below has to come from the device's own code.
        if (prompt == QLatin1String("access-granting"))
            leaving->setAuthDelegate(new GrantingAuthDelegate(leave));
        const Device::AuthResultEx result = Device::requestSettingsAccess(leaving, Device::e_BindToNextOperation);
        // The right password was given in each of these rows, so the refusal is due to the device
        // being gone, and no binder may be handed out for it.
        QCOMPARE(result.status, 1);
        QVERIFY(!result.accepted);
        QVERIFY(!result.binder);
    }
    // Proves that the device was freed while the prompt was open; without it the null check below
    // would also pass for a device that went later.
    QVERIFY(freedInPrompt);
    QVERIFY(heldLeaving.isNull());
    QCOMPARE(manager.deviceList(), QList<Device *>{staying});
    QVERIFY(scripted.warnings.isEmpty());
}

// The warning after a wrong password belongs to the prompt: a request made while it is open
// (a page's poll that failed meanwhile) opens no prompt over it.
void tst_DeviceAuthDelegate::noSecondPromptOverTheWarning()
{
    ScriptedPrompter scripted;
    scripted.password = QStringLiteral("nope");
    const std::unique_ptr<Device> device(makeDevice(QStringLiteral("127.0.47.40"), QStringLiteral("pw")));
    _DeviceAuthDelegate delegate;
    Device::AuthResult nested;
    bool promptingDuringWarning = false;
    bool nestedAsked = false;
    scripted.duringWarning = [&] {
        // The exchange returns the old value: false the first time, so the nested request is made
        // once, and true afterwards. Should the nested request open a warning of its own, the hook
        // would return instead of recursing.
        if (std::exchange(nestedAsked, true))
            return;
        promptingDuringWarning = delegate.isPrompting();
        nested = delegate.requestPassword(device.get());
    };

    QCOMPARE(delegate.requestPassword(device.get()).status, 1);
    // One title after two requests: the nested one was turned away before a prompt was created.
    QCOMPARE(scripted.titles.size(), 1);
    QCOMPARE(scripted.warnings, QStringList{Mismatch});
    QVERIFY(promptingDuringWarning);
    QCOMPARE(nested.status, 2);
    QVERIFY(!delegate.isPrompting());
    // Once the warning is closed, the user's next action asks again.
    scripted.password = QStringLiteral("pw");
    QCOMPARE(delegate.requestPassword(device.get()).status, 0);
    // The first request and this one make two; the nested request still adds none.
    QCOMPARE(scripted.titles.size(), 2);
}

void tst_DeviceAuthDelegate::passwordOfEverySimulatedModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("sealed"); // the firmware keeps the password enciphered
    QTest::addColumn<QString>("password");

    // Model and firmware together decide the sealed flag: the ZB-B8 is listed with 3.1.0 as sealed
    // and with 2.6.1 as plain. Eight entries with two passwords each give 16 rows.
    const struct {
        const char *tag;
        const char *model;
        const char *firmware;
        bool sealed;
    } models[] = {
        {"ZeloBeam ZB-B8 3.1.0", "ZeloBeam-ZB-B8", "3.1.0", true},
        {"ZeloBeam ZB-B8 2.6.1", "ZeloBeam-ZB-B8", "2.6.1", false},
        {"ZeloBeam ZB-E21 3.1.2.7", "ZeloBeam-ZB-E21", "3.1.2.7", true},
        {"ZeloBeam ZB-H52 3.1.0", "ZeloBeam-ZB-H52", "3.1.0", true},
        {"ZP-J73 3.1.0", "ZP-J73", "3.1.0", false},
        {"GW4 3.1.0", "GW4", "3.1.0", false},
        {"ZS-Q33 4.0.0", "ZS-Q33", "4.0.0", true},
        {"HZ3_PY3_series 3.1.0", "HZ3_PY3_series", "3.1.0", false},
    };
    for (const auto &m : models) {
        for (const char *password : {"Secret12", ""}) {
            QTest::addRow("%s, %s", m.tag, *password ? "password" : "no password")
                << QString::fromLatin1(m.model) << QString::fromLatin1(m.firmware) << m.sealed
                << QString::fromLatin1(password);
        }
    }
}

// A simulated device started as `zelo-simdevice --model M --firmware F --password P` does: the
// settings prompt and the prompt for several devices take P and refuse anything else, whichever
// form the firmware keeps the password in; a device without one asks for none.
void tst_DeviceAuthDelegate::passwordOfEverySimulatedModel()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(bool, sealed);
    QFETCH(QString, password);
    constexpr int Period = 200;
    constexpr int Timeout = 20000;
    // Set on both shared handlers before the device is listed, so its routines start out with this
    // period.
    DeviceRoutineHandler::instance()->setPeriodOverride(Period);
    InstantRoutineHandler::instance()->setPeriodOverride(Period);
    // Each row on its own address, so no answer meant for the last row's device reaches this one.
    static int row = 0;
    ++row;

    SimulatedDeviceFleet fleet;
    SimulatedDeviceFleet::Options options;
    options.first = QHostAddress(QStringLiteral("127.0.147.%1").arg(row));
    options.model = model;
    options.firmware = firmware;
    options.devicePassword = password;
    QCOMPARE(fleet.start(options), 1);
    const QHostAddress address = fleet.addresses().constFirst();
    QString peerId;
    // Copies the ID out inside the callback, so that later comparisons need no access to the
    // simulated device.
    fleet.withDevice(address, [&](SimulatedDevice &peer) { peerId = peer.state().deviceId; });

    ScriptedPrompter scripted;
    ScriptedDeviceManager manager;
    // The ID given here is a provisional one; the wait below ends only once it has been replaced
    // by the ID the simulated device reports. For a device without a password the data is empty
    // from the start, so there the ID and the verified type are what show that the refresh has
    // happened.
    Device *device = manager.listDevice(address.toString(), QStringLiteral("ZB-1147"));
    device->setAuthDelegate(new _DeviceAuthDelegate);
    // The data refresh brought the device's own id, which keys its password, and its password data.
    QTRY_VERIFY2_WITH_TIMEOUT(device->isTypeVersionVerified() && device->getInfo(Info::e_Device_ID) == peerId
                                  && device->getInfo(Info::e_Device_PasswordData).isEmpty() == password.isEmpty(),
                              qPrintable(device->getInfo(Info::e_Device_ID)), Timeout);
    // Compared only after the wait, when the type and version have been verified.
    QCOMPARE(device->isAesPasswordSupported(), sealed);

    // Keep stays false on the prompter, so a right password grants nothing lasting and each later
    // call has to prompt again. Only the status leaves the lambda; the result, with any binder in
    // it, is destroyed on return.
    const auto access = [&](const QString &typed) {
        scripted.password = typed;
        return Device::requestSettingsAccess(device, Device::e_BindToNextOperation).status;
    };
    const auto several = [&](const QString &typed) {
        scripted.password = typed;
        return ::promptDevicesPassword(QStringLiteral("Reboot"), {device});
    };
    // Such a device grants any request, so the wrong password checks further down do not apply to
    // it.
    if (password.isEmpty()) {
        QCOMPARE(access(QString()), 0);
        QVERIFY(several(QString()));
        QVERIFY(scripted.titles.isEmpty());
        return;
    }
    // Differs from the real password only in the case of its first letter, so a comparison that
    // ignores case would fail here.
    QCOMPARE(access(QStringLiteral("secret12")), 1);
    QCOMPARE(scripted.warnings, QStringList{Mismatch});
    // One character short of the real password, which catches a comparison that accepts a prefix.
    QVERIFY(!several(QStringLiteral("Secret1")));
    QCOMPARE(scripted.warnings, QStringList(2, Mismatch));
    QCOMPARE(access(password), 0);
    QVERIFY(several(password));
    // Two refused and two granted calls, each with a prompt of its own; the granted access before
    // the last call did not spare it the prompt.
    QCOMPARE(scripted.titles.size(), 4);
    QCOMPARE(scripted.warnings.size(), 2);
    QVERIFY(!device->isPasswordAccessGranted());
}

// Runs with a core application and no GUI, which is enough because the scripted prompter opens no
// real dialog.
QTEST_GUILESS_MAIN(tst_DeviceAuthDelegate)
#include "tst_deviceauthdelegate.moc"
