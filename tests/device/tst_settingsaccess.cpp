/*
 * Checks which operations a device lets through and how its password opens it for changes. Tests
 * get a device from a TestDeviceManager, which also answers password requests and records
 * refusals, and then ask a handler's validator for a verdict on an operation. Access comes in two
 * forms: a grant that lasts until the password is cleared, and a binding that a single operation
 * uses up. The last tests build a device that prefers its RESTful handler and check which handler
 * an operation is given to. The manager is made anew for each test, while the routine factory is
 * set once for the class.
 */
#include <QMutex>
#include <QTest>

#include "command/interface/deviceoperationtable.h"
#include "device/device.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "devopt/devicecipher.h"
#include "devopt/operation.h"
#include "support/fakequeryhandlers.h"
#include "support/legacycontrolinfo.h"
#include "support/testdevicemanager.h"
#include "support/socketthreadsettle.h"

namespace {

using DI = Device::DeviceInfo;

// A type whose legacy handler has the password operations; the firmware before the encrypted
// password and the one with it.
const QString Model = QStringLiteral("ZeloBeam-ZB-B8");
const QString PlainVersion = QStringLiteral("2.6.1");
const QString AesVersion = QStringLiteral("2.6.2");
// A type whose firmware before 3.0.0 has no forgotten-password reset.
const QString NoResetModel = QStringLiteral("ZeloBeam-ZB-T31");
// The encrypted-password tests pass mid(5) of this id, "5E7D21", to the cipher, so the part before
// it must stay five characters long.
const QString DeviceId = QStringLiteral("ZB01-5E7D21");
// A type whose firmware allows the HTTPS API from 3.1.0 on.
const QString RestfulModel = QStringLiteral("ZeloBeam-ZB-E21");
// The log test searches messages for this exact text, so it must not occur in a model name, an id
// or another harmless string.
const QString Password = QStringLiteral("Zq9-settings");

// These texts are compared word for word with the validator's messages, so a change of wording
// there has to be made here as well.
const QString Offline = QStringLiteral("Device is offline.");
const QString Busy = QStringLiteral("System is busy.");
const QString NoPermission = QStringLiteral("No permission.");
const QString Mismatch = QStringLiteral("Password doesn't match.");
const QString Upgrade = QStringLiteral("Your software needs to be upgraded to work with this Zelo device.");
const QString SetFailed = QStringLiteral("Failed to set Password.");
const QString RemoveFailed = QStringLiteral("Failed to remove Password.");
const QString NotSupported = QStringLiteral("Not Supported");

// Folds the validator's accepted flag and reason into one number, so a data row can state its
// expectation in a single column.
struct Verdict
{
    int reason = -1; // -1: accepted
    QString message;
};

// Every message of the program while a test runs.
QMutex capturedMutex;
// Guarded by capturedMutex, because Qt calls the message handler in whichever thread logs.
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The inner block ends the lock before the previous handler is called. QMutex is not
        // recursive, so a message logged from that handler would otherwise block on it.
        QMutexLocker locker(&capturedMutex);
        captured.append(message);
    }
    // Still null for a message that arrives after capture() is installed but before the returned
    // handler has been assigned.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// Who may change what on a device: the checks every operation passes before it is sent, in
// their order, and how settings access is asked for, granted, bound to one operation and
// forgotten.
class tst_SettingsAccess : public QObject
{
    Q_OBJECT

    FakeQueryHandlerFactory silentRoutines;
    // Created in init() and deleted in cleanup(). The tests use the device pointers it hands out
    // but never delete them.
    TestDeviceManager *manager = nullptr;

    // Puts model and version straight into the device info, unlike addRestfulPreferredDevice(),
    // which delivers them as events. The device is left online; a test that needs it offline
    // changes the flag afterwards.
    Device *addDevice(const QString &model, const QString &version, const QString &password = QString())
    {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(DI::e_Device_IP, QStringLiteral("127.0.0.91"));
        info->setValue(DI::e_Device_ID, DeviceId);
        info->setValue(DI::e_Device_FirmwareName, model);
        info->setValue(DI::e_Device_QdvVersion, version);
        Device *device = manager->addDevice(info, false);
        device->setInfoFlag(DI::e_Device_Online, true);
        reportControlInfo(*device, version);
        // Without a password nothing is committed, and the device then counts as open: settings
        // pass with no access granted.
        if (!password.isEmpty())
            device->_commitInfo(DI::e_Device_PasswordData, password);
        return device;
    }

    // The setting on, a firmware that allows the API and a password: the device prefers its
    // RESTful handler.
    Device *addRestfulPreferredDevice()
    {
        const QString version = QStringLiteral("3.1.0");
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(DI::e_Device_IP, QStringLiteral("127.0.0.92"));
        info->setValue(DI::e_Device_ID, DeviceId);
        Device *device = manager->addDevice(info, true);
        device->setInfoFlag(DI::e_Device_Online, true);
        // Model and version arrive as a verify event and the password as a refresh event marked
        // complete, the way routines report them, instead of being written into the info.
        device->icrEventCallback(QSharedPointer<DeviceVerifyEvent>::create(RestfulModel, version));
        auto refreshed = QSharedPointer<DeviceInfoEvent>::create();
        refreshed->allDataRead = true;
        refreshed->passwordData = Password.toUtf8();
        device->icrEventCallback(refreshed);
        reportControlInfo(*device, version);
        return device;
    }

    // Through the legacy handler's validator, as every one of its operations is checked.
    static Verdict validate(Device *device, bool query, bool restful, int cmd, int subopt)
    {
        // Uses the legacy handler's validator even when restful is true; that flag is merely an
        // argument of the question.
        CmdValidator::ValidatorDelegate *validator = device->commandHandler(Device::e_LegacyHandler)->delegate();
        // -2 matches no expected reason, so a missing validator shows up as a failed comparison
        // rather than a null dereference.
        if (!validator)
            return {-2, QStringLiteral("no validator")};
        const CmdValidator::Verdict verdict = validator->validate(query, restful, cmd, subopt);
        return {verdict.accepted ? -1 : verdict.reason, verdict.message};
    }

    // The usual probe for whether a setting gets through. It is not free of side effects: an
    // accepted call uses up a password bound to the next operation, so the number and order of
    // calls matter in the tests.
    static Verdict setName(Device *device) { return validate(device, false, false, 58, 1); }

private Q_SLOTS:
    void initTestCase() { InteractiveCmdRoutineHandler::setQueryHandlerFactory(&silentRoutines); }
    void cleanupTestCase()
    {
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr);
        // Runs after the last cleanup() has deleted its manager, so no test device is still in use
        // by then.
        QVERIFY(settleSocketThreads());
    }
    // Qt Test calls init() before every data row too, so refusals and passwordRequests start empty
    // for each row.
    void init() { manager = new TestDeviceManager; }
    void cleanup()
    {
        delete manager;
        manager = nullptr;
    }

    // Qt Test finds the rows of a test by name, the function's own name plus _data, so the two
    // have to be renamed together.
    void validatorOrder_data();
    void validatorOrder();
    void settingsAccessAnswers_data();
    void settingsAccessAnswers();
    void withoutAnAuthDelegate();
    void boundPasswordServesOneOperation();
    void shellsBindNothingOnceForgotten();
    void checkPassword_data();
    void checkPassword();
    void passwordNeverLogged();
    void legacyOnlyFeaturesWhileRestfulIsPreferred_data();
    void legacyOnlyFeaturesWhileRestfulIsPreferred();
    void handlerChoice_data();
    void handlerChoice();
    void handlerChoiceOverTheCatalogue();
};

void tst_SettingsAccess::validatorOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("wait"); // 0 none, 1 a configuration being applied, 6 a session negotiated
    QTest::addColumn<int>("rights");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("query");
    QTest::addColumn<bool>("restful");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("subopt");
    // -1 stands for accepted. In the rows below 0 goes with offline, 1 with a needed upgrade, 2
    // with an unsupported operation, 3 with a missing right, 4 with the password and 5 with busy.
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("message");

    const int all = DeviceOptCtrl::ReadRight | DeviceOptCtrl::WriteRight;
    const QString none;
    // clang-format off
    QTest::newRow("offline before everything") << Model << false << 6 << 0 << Password << false << true << false << 58 << 0 << 0 << Offline;
    QTest::newRow("a negotiation holds back queries") << Model << true << 6 << all << none << false << true << false << 58 << 0 << 5 << Busy;
    QTest::newRow("a configuration wait lets queries pass") << Model << true << 1 << all << none << false << true << false << 58 << 0 << -1 << "";
    QTest::newRow("a configuration wait holds back settings") << Model << true << 1 << all << none << false << false << false << 58 << 1 << 5 << Busy;
    QTest::newRow("no read right") << Model << true << 0 << int(DeviceOptCtrl::WriteRight) << none << false << true << false << 58 << 0 << 3 << NoPermission;
    // With no password set, the refusal can come from the missing write right alone.
    QTest::newRow("no write right, even without a password") << Model << true << 0 << int(DeviceOptCtrl::ReadRight) << none << false << false << false << 58 << 1 << 3 << NoPermission;
    QTest::newRow("no write right still reads") << Model << true << 0 << int(DeviceOptCtrl::ReadRight) << none << false << true << false << 58 << 0 << -1 << "";
    QTest::newRow("a program too old for the device") << "no such model" << true << 0 << all << none << false << false << false << 58 << 1 << 1 << Upgrade;
    QTest::newRow("a program too old still reads") << "no such model" << true << 0 << all << none << false << true << false << 58 << 0 << -1 << "";
    QTest::newRow("a password without access") << Model << true << 0 << all << Password << false << false << false << 58 << 1 << 4 << Mismatch;
    QTest::newRow("a password with access") << Model << true << 0 << all << Password << true << false << false << 58 << 1 << -1 << "";
    QTest::newRow("no password, no prompt") << Model << true << 0 << all << none << false << false << false << 58 << 1 << -1 << "";
    // Option 51 is the password itself: 0 reads it, 1 sets it and 2 removes it. Reading passes
    // without access, while the next two rows need the current password.
    QTest::newRow("a password query needs no access") << Model << true << 0 << all << Password << false << true << false << 51 << 0 << -1 << "";
    QTest::newRow("changing a password needs the current one") << Model << true << 0 << all << Password << false << false << false << 51 << 1 << 4 << Mismatch;
    QTest::newRow("removing a password needs the current one") << Model << true << 0 << all << Password << false << false << false << 51 << 2 << 4 << Mismatch;
    QTest::newRow("a first password") << Model << true << 0 << all << none << false << false << false << 51 << 1 << -1 << "";
    // Accepted although a password is set and no access was granted; otherwise a forgotten
    // password could not be reset.
    QTest::newRow("the forgotten-password reset stays exempt") << Model << true << 0 << all << Password << false << false << false << 79 << 0 << -1 << "";
    // Devices here run 2.6.1, below the 3.0.0 this type needs for a reset. The message is the
    // password one, not the general "Not Supported".
    QTest::newRow("a reset the type cannot do") << NoResetModel << true << 0 << all << none << false << false << false << 79 << 0 << 2 << SetFailed;
    // Both obstacles are present, a missing password and a configuration wait. Reason 4 instead of
    // 5 shows which check comes first.
    QTest::newRow("access before busy") << Model << true << 1 << all << Password << false << false << false << 58 << 1 << 4 << Mismatch;
    // Setting 81 is one this type lacks, as the next row shows, yet while the device is busy the
    // answer is 5 and not 2.
    QTest::newRow("busy before support") << Model << true << 1 << all << none << false << false << false << 81 << 1 << 5 << Busy;
    QTest::newRow("a setting the device does not have") << Model << true << 0 << all << none << false << false << false << 81 << 1 << 2 << NotSupported;
    // The legacy validator is asked with the restful flag on; the refusal has its own text for
    // removing a password.
    QTest::newRow("removing a password over the API") << Model << true << 0 << all << none << false << false << true << 149 << 1 << 2 << RemoveFailed;
    // clang-format on
}

void tst_SettingsAccess::validatorOrder()
{
    QFETCH(QString, model);
    QFETCH(bool, online);
    QFETCH(int, wait);
    QFETCH(int, rights);
    QFETCH(QString, password);
    QFETCH(bool, granted);
    QFETCH(bool, query);
    QFETCH(bool, restful);
    QFETCH(int, cmd);
    QFETCH(int, subopt);
    QFETCH(int, reason);
    QFETCH(QString, message);

    Device *device = addDevice(model, PlainVersion, password);
    // The grant needs a matching password, so a row with granted set must also give the device
    // one.
    if (granted)
        QCOMPARE(Device::checkPassword(device, password, Device::e_GrantOnMatch).status, 0);
    // No real command is needed: handing the callback entry a result for option 80 without data is
    // enough to start the configuration wait.
    if (wait == Device::e_ConfigurationApplying)
        Device::_wrapCallbackEntry(device, QString(), false, 2, 80, 0, nullptr);
    if (wait == Device::e_CryptoSessionNegotiating)
        device->icrEventCallback(pInteractiveCmdRoutineEvent(new CryptoSessionEvent(1)));
    // Confirms that the setup reached the row's state. Without this check a row could pass or fail
    // for a reason other than the one it names. It also ties the 0, 1 and 6 in the table to the
    // enum's values.
    QCOMPARE(device->waitActionState(), wait);
    // Rights and the online flag come after the grant and the wait, so those are set up on the
    // online device that addDevice() returns.
    device->setDeviceOptCtrl(rights);
    device->setInfoFlag(DI::e_Device_Online, online);

    const Verdict verdict = validate(device, query, restful, cmd, subopt);
    QCOMPARE(verdict.reason, reason);
    QCOMPARE(verdict.message, message);
    // A refusal must reach the manager exactly once with its reason and command, and an accepted
    // operation must leave no trace there.
    if (reason < 0)
        QVERIFY(manager->refusals.isEmpty());
    else
        QCOMPARE(manager->refusals, (QList<QPair<int, int>>{{reason, cmd}}));
}

void tst_SettingsAccess::settingsAccessAnswers_data()
{
    QTest::addColumn<QString>("answerPassword");
    QTest::addColumn<int>("answerStatus");
    // Says whether the access is to be kept, not whether the password was right: two rows answer
    // with status 0 and still have false here.
    QTest::addColumn<bool>("answerAccepted");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("firstSettingPasses");

    QTest::newRow("accepted: access until cleared") << Password << 0 << true << 0 << 0 << true << true;
    // Status 1 outweighs the rest: the answer carries the right password, is marked accepted and
    // asks for binding, and still nothing is granted or bound.
    QTest::newRow("cancelled: nothing") << Password << 1 << true << int(Device::e_BindToNextOperation) << 1 << false
                                        << false;
    // The request succeeds and hands out a binder, but with no flag nothing is bound, so the first
    // setting is already refused.
    QTest::newRow("answered, not kept, not bound") << Password << 0 << false << 0 << 0 << false << false;
    QTest::newRow("answered, not kept, bound to the next operation")
        << Password << 0 << false << int(Device::e_BindToNextOperation) << 0 << false << true;
}

void tst_SettingsAccess::settingsAccessAnswers()
{
    QFETCH(QString, answerPassword);
    QFETCH(int, answerStatus);
    QFETCH(bool, answerAccepted);
    QFETCH(int, flags);
    QFETCH(int, status);
    QFETCH(bool, granted);
    QFETCH(bool, firstSettingPasses);

    Device *device = addDevice(Model, PlainVersion, Password);
    manager->authAnswer = {answerPassword, answerStatus, answerAccepted};
    const Device::AuthResultEx result = Device::requestSettingsAccess(device, flags);
    QCOMPARE(manager->passwordRequests, 1);
    QCOMPARE(result.status, status);
    // A binder comes with every successful answer, even when nothing has been bound with it yet.
    QCOMPARE(bool(result.binder), status == 0);
    QCOMPARE(device->isPasswordAccessGranted(), granted);
    // This call uses up a binding. In the last row it returns -1 and the same call below returns
    // 4, while a kept grant returns -1 both times.
    QCOMPARE(setName(device).reason, firstSettingPasses ? -1 : 4);
    // Access lasts; a bound password served the one operation only.
    QCOMPARE(setName(device).reason, granted ? -1 : 4);

    // Takes back the access, not the device's password: the setting is refused with 4 afterwards,
    // whereas a device without a password would accept it.
    device->clearPassword();
    QVERIFY(!device->isPasswordAccessGranted());
    QCOMPARE(setName(device).reason, 4);
}

void tst_SettingsAccess::withoutAnAuthDelegate()
{
    Device *open = addDevice(Model, PlainVersion);
    Device *locked = addDevice(Model, PlainVersion, Password);
    open->setAuthDelegate(nullptr);
    locked->setAuthDelegate(nullptr);
    // With nobody to ask, an open device is let through and a locked one is treated as cancelled,
    // with status 1 and no binder.
    QCOMPARE(Device::requestSettingsAccess(open, 0).status, 0);
    const Device::AuthResultEx refused = Device::requestSettingsAccess(locked, Device::e_BindToNextOperation);
    QCOMPARE(refused.status, 1);
    QVERIFY(!refused.binder);
    // Neither request may reach the manager's prompt once the delegate is gone.
    QCOMPARE(manager->passwordRequests, 0);

    // The typed password can still be checked, and bound to the next operation only.
    QCOMPARE(Device::checkPassword(locked, Password, Device::e_BindToNextOperation).status, 0);
    QVERIFY(!locked->isPasswordAccessGranted());
    // The bound password pays for this setting, and the identical call after it is refused.
    QCOMPARE(setName(locked).reason, -1);
    QCOMPARE(setName(locked).reason, 4);
}

void tst_SettingsAccess::boundPasswordServesOneOperation()
{
    Device *device = addDevice(Model, PlainVersion, Password);
    manager->authAnswer = {Password, 0, false};
    // Flags of 0 leave the binder unbound, so the test can bind it by hand to an operation of its
    // choice.
    const Device::AuthResultEx result = Device::requestSettingsAccess(device, 0);
    QVERIFY(result.binder);

    // On success bind() returns the key it stored the password under, the opcode of option 58 with
    // suboperation 1.
    const int key = result.binder->bind(Operation::find(58, 1), result);
    QCOMPARE(key, Operation::opcode(58, 1));
    QVERIFY(!result.binder->isEmpty());
    // Bound to the name, the password does not serve another setting.
    QCOMPARE(validate(device, false, false, 72, 1).reason, 4);
    // The refused attempt at option 72 did not use up the binding, so the name still passes here,
    // once.
    QCOMPARE(setName(device).reason, -1);
    QCOMPARE(setName(device).reason, 4);

    // A default binding serves the very next operation of any kind, a query included.
    QCOMPARE(result.binder->bindDefault(result), 0xFFFF);
    QCOMPARE(validate(device, true, false, 58, 0).reason, -1);
    // A query passes without any password, so the accepted query above proves little by itself.
    // This refusal shows that the query used up the default binding.
    QCOMPARE(setName(device).reason, 4);

    // Nothing binds without a password or a go-ahead.
    Device::AuthResultEx empty = result;
    // The checks alter copies that share the binder of result, so the -1 comes from the empty
    // password or the status, not from a different binder.
    empty.password.clear();
    QCOMPARE(result.binder->bindDefault(empty), -1);
    Device::AuthResultEx refused = result;
    refused.status = 1;
    QCOMPARE(result.binder->bind(Operation::find(58, 1), refused), -1);
}

void tst_SettingsAccess::shellsBindNothingOnceForgotten()
{
    Device *device = addDevice(Model, PlainVersion, Password);
    manager->authAnswer = {Password, 0, false};
    // Two situations side by side: held is already bound to the next operation, while another
    // merely keeps its password for a later bind.
    const Device::AuthResultEx held = Device::requestSettingsAccess(device, Device::e_BindToNextOperation);
    const Device::AuthResultEx another = Device::requestSettingsAccess(device, 0);

    // The stored password changes (the device got a new one): everything bound or still held is
    // forgotten with it.
    device->_commitInfo(DI::e_Device_PasswordData, QStringLiteral("other"));
    QVERIFY(held.binder->isEmpty());
    QVERIFY(another.binder->isEmpty());
    // The result still has its password and a status of 0, but its binder was detached by the
    // change, and that alone makes binding fail.
    QCOMPARE(another.binder->bind(Operation::find(58, 1), another), -1);
    QCOMPARE(another.binder->bindDefault(another), -1);
    QCOMPARE(setName(device).reason, 4);

    // A shell cleared by its holder is detached on its own.
    const Device::AuthResultEx fresh = Device::requestSettingsAccess(device, 0);
    // Nothing has been bound yet and the binder is still not empty: isEmpty() tells whether it
    // holds a password, not whether it is bound.
    QVERIFY(!fresh.binder->isEmpty());
    fresh.binder->clear();
    QVERIFY(fresh.binder->isEmpty());
    QCOMPARE(fresh.binder->bindDefault(fresh), -1);
}

void tst_SettingsAccess::checkPassword_data()
{
    QTest::addColumn<QString>("version");
    // Chooses the form in which the test stores the password; the version decides which form the
    // device expects. The last row sets the two against each other.
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("status");

    QTest::newRow("plain, right") << PlainVersion << false << Password << 0;
    // Differs from the right password in the case of its first letter only, so the comparison has
    // to be case-sensitive.
    QTest::newRow("plain, wrong") << PlainVersion << false << "zq9-settings" << 1;
    QTest::newRow("encrypted, right") << AesVersion << true << Password << 0;
    // One character short, so a match on the beginning must not be enough.
    QTest::newRow("encrypted, wrong") << AesVersion << true << "Zq9-setting" << 1;
    // This firmware expects encrypted data, so the stored plain text does not match even when the
    // right password is typed.
    QTest::newRow("encrypted data taken for a plain password") << AesVersion << false << Password << 1;
}

void tst_SettingsAccess::checkPassword()
{
    QFETCH(QString, version);
    QFETCH(bool, encrypted);
    QFETCH(QString, given);
    QFETCH(int, status);

    // The device info keeps an encrypted password as hex text, made with the part of the device id
    // that follows its first five characters.
    const QString stored = encrypted
                               ? QString::fromLatin1(DevDef::devicePasswordAesEncrypt(DeviceId.mid(5), Password).toHex())
                               : Password;
    Device *device = addDevice(Model, version, stored);
    const Device::AuthResultEx result = Device::checkPassword(device, given, Device::e_GrantOnMatch);
    QCOMPARE(result.status, status);
    QCOMPARE(result.accepted, status == 0);
    // A wrong password must leave no grant behind although e_GrantOnMatch was passed.
    QCOMPARE(device->isPasswordAccessGranted(), status == 0);
    QCOMPARE(setName(device).reason, status == 0 ? -1 : 4);
}

void tst_SettingsAccess::passwordNeverLogged()
{
    {
        QMutexLocker locker(&capturedMutex);
        // Drops what an earlier run may have collected, so the search covers this test's messages
        // alone.
        captured.clear();
    }
    // No QVERIFY or QCOMPARE may stand between here and the call that restores the handler: a
    // failing one would return early and leave capture() installed.
    previousHandler = qInstallMessageHandler(capture);

    Device *plain = addDevice(Model, PlainVersion);
    const QByteArray reported = Password.toUtf8();
    // Reports the password as the answer to a query of option 51. The steps after it take the
    // password through a wrong guess, a one-time binding, its use, a lasting grant and a change.
    Device::_wrapCallbackEntry(plain, QString(), false, 2, 51, 0, &reported);
    Device::checkPassword(plain, QStringLiteral("wrong"), Device::e_GrantOnMatch);
    manager->authAnswer = {Password, 0, false};
    Device::requestSettingsAccess(plain, Device::e_BindToNextOperation);
    setName(plain);
    manager->authAnswer = {Password, 0, true};
    Device::requestSettingsAccess(plain, 0);
    // Contains the first password as its beginning, so the one search for Password below would
    // find this one too.
    const QByteArray newPassword = QByteArrayLiteral("Zq9-settings-2");
    Device::_wrapCallbackEntry(plain, QString(), false, 2, 51, 1, &newPassword);
    plain->info()->dump();

    Device *encrypted = addDevice(Model, AesVersion);
    // Handed over as raw bytes, unlike the hex text checkPassword() stores. The search below looks
    // for the hex form.
    const QByteArray cipher = DevDef::devicePasswordAesEncrypt(DeviceId.mid(5), Password);
    Device::_wrapCallbackEntry(encrypted, QString(), false, 2, 51, 0, &cipher);
    Device::checkPassword(encrypted, Password, Device::e_GrantOnMatch);
    encrypted->info()->dump();

    // Restored before the mutex is taken, because capture() locks the same mutex and a message
    // logged by this thread in the loop would block.
    qInstallMessageHandler(previousHandler);
    QMutexLocker locker(&capturedMutex);
    // With nothing captured the loop would pass without having checked anything.
    QVERIFY(!captured.isEmpty());
    for (const QString &line : std::as_const(captured)) {
        QVERIFY2(!line.contains(Password), qPrintable(line));
        QVERIFY2(!line.contains(QString::fromLatin1(cipher.toHex())), qPrintable(line));
    }
}


void tst_SettingsAccess::legacyOnlyFeaturesWhileRestfulIsPreferred_data()
{
    QTest::addColumn<bool>("restful"); // checked by the RESTful handler's validator
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("subopt");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("the settings password set") << false << 51 << 1 << -1 << "";
    QTest::newRow("the settings password removal") << false << 51 << 2 << -1 << "";
    QTest::newRow("a hub set") << false << 256 << 1 << -1 << "";
    QTest::newRow("a hub broadcast start") << false << 257 << 1 << -1 << "";
    // The type has no routing table on its legacy path: the legacy handler says so, not the
    // RESTful one.
    QTest::newRow("a routing table the type lacks") << false << 76 << 100 << 2 << NotSupported;
    // Asked of the RESTful handler's own validator, with the restful flag on to match.
    QTest::newRow("a RESTful setting on its own handler") << true << 158 << 1 << -1 << "";
    QTest::newRow("the API's password set, which its handler cannot do") << true << 148 << 1 << 2 << SetFailed;
    // clang-format on
}

// A device that prefers its RESTful handler (the setting on, a firmware that allows the API, a
// password) sends the legacy-only features through its legacy handler, and each handler's
// validator asks its own handler what the device supports, never the preferred one.
void tst_SettingsAccess::legacyOnlyFeaturesWhileRestfulIsPreferred()
{
    QFETCH(bool, restful);
    QFETCH(int, cmd);
    QFETCH(int, subopt);
    QFETCH(int, reason);
    QFETCH(QString, message);

    Device *device = addRestfulPreferredDevice();
    // Access is granted first, so no row can end in a password refusal and the verdicts depend on
    // what the handler supports.
    QVERIFY(Device::checkPassword(device, Password, Device::e_GrantOnMatch).status == 0);

    const QSharedPointer<InteractiveCmdHandler> legacy = device->commandHandler(Device::e_LegacyHandler);
    const QSharedPointer<InteractiveCmdHandler> preferred = device->commandHandler(Device::e_PreferredHandler);
    // Without a preferred handler that really is RESTful, the legacy rows would pass without
    // showing any choice.
    QVERIFY(preferred && preferred->isRESTful());
    if (!restful)
        QCOMPARE(device->commandHandlerFor(cmd), legacy);
    // The display language is read and set over the API alike.
    QCOMPARE(device->commandHandlerFor(53), preferred);

    // The validator is taken from the handler under test, not through commandHandlerFor(), so the
    // answer depends on that handler alone.
    CmdValidator::ValidatorDelegate *validator = (restful ? preferred : legacy)->delegate();
    QVERIFY(validator);
    const CmdValidator::Verdict verdict = validator->validate(false, restful, cmd, subopt);
    QCOMPARE(verdict.accepted ? -1 : verdict.reason, reason);
    QCOMPARE(verdict.message, message);
}

void tst_SettingsAccess::handlerChoice_data()
{
    QTest::addColumn<int>("option");
    // -1 asks for the option as a whole, with all its operations.
    QTest::addColumn<int>("subopt");
    QTest::addColumn<bool>("legacy");

    // clang-format off
    QTest::newRow("the forgotten-password reset") << 79 << 0 << true;
    QTest::newRow("the settings password, reads included") << 51 << -1 << true;
    QTest::newRow("home-screen backgrounds") << 455 << -1 << true;
    QTest::newRow("the home-screen layout set") << 80 << 4 << true;
    QTest::newRow("the home-screen layout query") << 80 << 3 << true;
    QTest::newRow("the signage switch") << 90 << 1 << true;
    QTest::newRow("the signage playlists") << 400 << 0 << true;
    // Option 74 is split: the list (2) exists on the legacy path only, setting a zone (1) stays on
    // the preferred handler, and the whole option (-1) goes to the legacy handler because the
    // preferred one lacks a part.
    QTest::newRow("the time-zone list") << 74 << 2 << true;
    QTest::newRow("a time zone set") << 74 << 1 << false;
    QTest::newRow("the time zone as a whole, list included") << 74 << -1 << true;
    QTest::newRow("the moderator list removal") << 103 << 1 << false;
    // The same rule as for the time zone: removing the moderator list stays with the preferred
    // handler, but some other operation of option 103 is missing there, so the whole goes to the
    // legacy one.
    QTest::newRow("the moderator and RFID lists as a whole") << 103 << -1 << true;
    QTest::newRow("a hub") << 256 << -1 << true;
    QTest::newRow("the device name set") << 58 << 1 << false;
    QTest::newRow("the display language, read and set") << 53 << -1 << false;
    QTest::newRow("the device information") << 1 << -1 << false;
    QTest::newRow("the sleep state") << 39 << -1 << false;
    // clang-format on
}

// The operations the HTTPS API lacks go to the legacy handler, the others stay on the preferred one.
void tst_SettingsAccess::handlerChoice()
{
    QFETCH(int, option);
    QFETCH(int, subopt);
    QFETCH(bool, legacy);
    Device *device = addRestfulPreferredDevice();
    const QSharedPointer<InteractiveCmdHandler> expected =
        device->commandHandler(legacy ? Device::e_LegacyHandler : Device::e_PreferredHandler);
    // Makes sure the two possible expectations are different handlers; otherwise the comparison
    // below could not tell a wrong choice.
    QVERIFY(device->commandHandler(Device::e_PreferredHandler)->isRESTful());
    QCOMPARE(device->commandHandlerFor(option, subopt), expected);
}

// Over every option of the catalogue and every operation the route table gives it: the handler
// picked carries the operation whenever either one can, the preferred one keeps all it carries,
// and an option asked for as a whole stays on the preferred handler only when that carries all
// of it. A device that prefers its legacy handler always gets it.
void tst_SettingsAccess::handlerChoiceOverTheCatalogue()
{
    Device *device = addRestfulPreferredDevice();
    const QSharedPointer<InteractiveCmdHandler> legacy = device->commandHandler(Device::e_LegacyHandler);
    const QSharedPointer<InteractiveCmdHandler> restful = device->commandHandler(Device::e_PreferredHandler);
    QVERIFY(restful->isRESTful());
    // The control case: its preferred handler is the legacy one, so the loop expects that handler
    // for whatever is asked.
    Device *legacyOnly = addDevice(Model, PlainVersion);

    const QList<int> options = DevOptDef::operationRegistry()->options.keys();
    // Guards against an empty or cut-down registry, with which the loop would check little or
    // nothing.
    QVERIFY(options.size() > 50);
    int toLegacy = 0;
    for (int option : options) {
        // The option's query, then each operation the table gives it.
        const auto restfulLacks = [&](int subopt) { return !restful->carries(option, subopt) && legacy->carries(option, subopt); };
        // Starts with the query, then turns false for good at the first operation that the legacy
        // handler carries and the RESTful one does not. An operation neither of them carries does
        // not count against it.
        bool restfulCarriesAll = !restfulLacks(-1);
        for (const DeviceOperationRoute *route : deviceOperationRoutesOf(option)) {
            const int subopt = route->subOperation;
            restfulCarriesAll = restfulCarriesAll && !restfulLacks(subopt);
            // A route with a negative suboperation has been counted above, but the checks per
            // operation below need a real number.
            if (subopt < 0)
                continue;
            const QByteArray where = QByteArray::number(option) + '.' + QByteArray::number(subopt);
            const QSharedPointer<InteractiveCmdHandler> picked = device->commandHandlerFor(option, subopt);
            QVERIFY2(picked == legacy || picked == restful, where);
            // When neither handler carries the operation, either may be picked. When just the
            // legacy one does, this check forces the legacy handler; when both do, the next check
            // decides for the RESTful one.
            if (legacy->carries(option, subopt) || restful->carries(option, subopt))
                QVERIFY2(picked->carries(option, subopt), where);
            if (restful->carries(option, subopt))
                QVERIFY2(picked == restful, where);
            QVERIFY2(legacyOnly->commandHandlerFor(option, subopt) == legacyOnly->commandHandler(Device::e_LegacyHandler), where);
        }
        // Compares two booleans, so it fails both ways: when the option leaves the RESTful handler
        // without need, and when it stays there although a part is missing.
        QVERIFY2((device->commandHandlerFor(option) == restful) == restfulCarriesAll, QByteArray::number(option));
        QVERIFY(legacyOnly->commandHandlerFor(option) == legacyOnly->commandHandler(Device::e_LegacyHandler));
        // Adds 1 for an option that has to go to the legacy handler, as the negated bool converts
        // to 0 or 1.
        toLegacy += !restfulCarriesAll;
    }
    // Both outcomes occur: the table is not all on one side.
    QVERIFY(toLegacy > 0 && toLegacy < options.size());
}

// Runs with a core application: the devices need Qt's event handling but no display.
QTEST_GUILESS_MAIN(tst_SettingsAccess)
#include "tst_settingsaccess.moc"
