/*
 * Drives the credentials page against simulated devices and checks its operation state, tables,
 * buttons, status line and prompts. One table-driven test hands single reports straight to the
 * page's reply callback; the others go through clicks or slots and then read what reached the
 * simulated data channel. Mode 0 opens the page for moderator credentials and mode 1 for the RFID
 * login list. Reader tests feed made-up plug-in events to a callback whose function and context
 * sit in a register shared by the process, so the page has to be gone, and its hook with it,
 * before the next test starts.
 */
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "credentials/support/credentialtesting.h"
#include "core/messages.h"
#include "credentials/moderatorcredentialsui.h"
#include "credentials/rfidloginregisters.h"
#include "credentials/rfidreaderactionsbutton.h"
#include "devicemanager/devicepasswordprompter.h"
#include "command/legacy/legacycmdhandler.h"
#include "device/deviceuserdata.h"
#include "devopt/devicefeaturelist.h"
#include "dialogs/support/peerdevice.h"
#include "mainwindow/hiddeviceevent.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/uihelpers.h"
#include "peers/device/simulateddatachannel.h"
#include "support/leavewhileprompting.h"
#include "support/testdevicemanager.h"
#include "ui_moderatorcredentialsui.h"

using namespace CredentialTesting;

namespace {

constexpr int Wait = PeerDevice::Timeout;
// Ten minutes, far longer than these tests run, so the page's timer does not fire while single
// reports are checked. It also differs from 2000, which shows whether a report changed the
// interval.
constexpr int QuietPollMs = 600000;
const QString PeerPassword = QStringLiteral("pw-Tansy-8812");
// One reader line (R) and one tag line (C). The reader's first field joins vendor and product ID:
// 1234ABCD shows up in the reader table as 0x1234 and 0xABCD. The tag number 1234567 lands in
// column 0 of the credentials table.
const QByteArray DeviceList = QByteArrayLiteral("R,1234ABCD,HID,Desk reader\nC,1234567,Front desk\n");

// Compares the pictures by content through QImage, as QPixmap offers no comparison of its own. Two
// pixmaps loaded separately from the same resource therefore count as equal.
bool samePixmap(const QLabel *label, const QString &image)
{
    return label->pixmap().toImage() == QPixmap(image).toImage();
}

// Builds an event as the main window would deliver it. Kind 0 is what the tests use for a reader
// being plugged in; kind 1 serves as an event that the page must ignore.
HID_DEVICE_EVENT readerEvent(int kind, const QString &vid, const QString &pid, const QString &deviceClass,
                             const QString &name = QStringLiteral("Desk reader"))
{
    HID_DEVICE_EVENT event;
    event.event = kind;
    event.enumerator = QStringLiteral("HID");
    event.device_instance_path = QStringLiteral("HID\\VID_%1&PID_%2\\7&1a2b").arg(vid, pid);
    event.vid = vid;
    event.pid = pid;
    event.friendlyName = name;
    // The class doubles as the description, so an event without a friendly name still has a text
    // to fall back on. The row "no friendly name" relies on this and expects "USB Keyboard" as the
    // name.
    event.description = deviceClass;
    event.deviceClass = deviceClass;
    return event;
}

// The password prompt for several devices, answered as scripted.
class ScriptedPrompt final : public QObject, public DevicePasswordPrompter::Prompt
{
public:
    // Returns at once without running an event loop, so a click that asks for the password is
    // over, answer included, when click() returns.
    bool exec() override { return accept; }
    QString getPassword() const override { return password; }
    bool isKeepChecked() const override { return false; }
    QObject *object() override { return this; }

    bool accept = false;
    QString password;
};

class ScriptedPrompter final : public DevicePasswordPrompter
{
public:
    // The object is installed as the prompter for exactly its own lifetime, so a test must keep it
    // in scope around the clicks that may ask. Copying is disabled because a destroyed copy would
    // uninstall the prompter still in use.
    ScriptedPrompter() { install(this); }
    ~ScriptedPrompter() override { install(nullptr); }
    Q_DISABLE_COPY_MOVE(ScriptedPrompter)

    Prompt *createPasswordPrompt(const QString &) override
    {
        // Counts refused prompts as well as granted ones. The answers are copied into the prompt
        // here, so a test has to set accept and password before the click that asks.
        ++prompts;
        auto *prompt = new ScriptedPrompt;
        prompt->accept = accept;
        prompt->password = password;
        return prompt;
    }
    void showWarning(const QString &, const QString &) override {}

    bool accept = false;
    QString password;
    int prompts = 0;
};

// A simulated device with its data channel on the same address.
struct ChannelDevice
{
    // restful: a device that prefers its RESTful handler (password not empty).
    bool start(const QString &password = QString(), bool withChannel = true, bool restful = false)
    {
        // A password is optional on both ways of starting. The rest of the setup needs the device
        // that this call creates, so a failed start returns before anything touches it.
        if (!(restful ? peer.startRestfulPreferred(password) : peer.start(QStringLiteral("2.6.1"), password)))
            return false;
        // The settings password question is answered with access.
        peer.manager().authAnswer.status = 0;
        // RFID login lists come with the device's feature list, which the simulated device does
        // not send: it is handed to the device and its legacy handler as if it had.
        DevDef::DEVICE_FEATURE_LIST features;
        features.setFeature(DevDef::FEATURE_RFID_LOGIN, true);
        DeviceUserData::setDeviceFeatureList(*peer.device->info(), features);
        const QByteArray list = QByteArrayLiteral("{\"") + DevDef::featureListKey(DevDef::FEATURE_RFID_LOGIN).toLatin1()
            + QByteArrayLiteral("\":true}");
        // Builds the reply text by hand as a JSON object with one key, {"<feature key>":true}, the
        // key coming from the same feature constant that was set on the device above.
        LegacyCmdHandler::replyCallback(peer.device->commandHandler(Device::e_LegacyHandler).data(), QString(), false, 1,
                                        105, 0, &list);
        // The channel borrows the peer's address, so it can start only after the peer has. With
        // withChannel false the start still succeeds, and the result is a device that answers
        // requests but has no data channel to take a list.
        return !withChannel || channel.start(peer.peer.address());
    }

    // Declared before the channel so that it is destroyed after it: the channel goes away first.
    PeerDevice peer;
    SimulatedDataChannel channel;
};

} // namespace

// The credentials page with devices: the reports of MODERATOR_CREDENTIAL by sub-operation and
// state, the poll and the operations against simulated devices, one and several, and learning an
// RFID reader from plug-in events.
class tst_ModeratorCredentialsDevice : public QObject
{
    Q_OBJECT

private:
    // Declared before the page, which holds a pointer to it, so that it outlives the page when the
    // test object is destroyed.
    FakePrompter _prompter;
    std::unique_ptr<ModeratorCredentialsUI> _page;

    Ui_ModeratorCredentialsUI *form() const { return _page->form(); }
    // The page disables its table while an operation runs, so the table's enabled flag stands for
    // the whole lock.
    bool locked() const { return !form()->tableWidget->isEnabled(); }
    // The load button stands in for the device actions here; it follows what
    // setDeviceActionsEnabled() was last told.
    bool deviceActions() const { return form()->btnLoadFromDevice->isEnabled(); }

private Q_SLOTS:
    void initTestCase() { PeerDevice::setUpRoutineTiming(); }

    void init()
    {
        // The registers are files and outlive a page. A reader left in reader.csv by an earlier
        // test would upset the row counts of a later one, such as the single reader expected in
        // readerDetection(). Removing a file that does not exist just returns false.
        for (const char *name : {"reader.csv", "serial.csv"})
            QFile::remove(registerPath(name));
        _prompter.shown.clear();
        // Questions are answered with No unless a test says otherwise, so a test that removes,
        // loads or clears has to set this first.
        _prompter.answerYes = false;
        _page = std::make_unique<ModeratorCredentialsUI>();
        _page->setPrompter(&_prompter);
    }
    void cleanup()
    {
        // The page goes first, then the shared register is checked: a function still set there
        // could be called for a page that no longer exists.
        _page.reset();
        QVERIFY(!RfidLoginRegisters::instance().function);
    }

    // The first four columns set the page up, the next five make the report, and the last five are
    // what must hold afterwards.
    void replies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("pageText");
        QTest::addColumn<bool>("actionsBefore");
        QTest::addColumn<int>("subopt");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QByteArray>("data");
        // Tells a missing list from an empty one: false passes a null pointer, true passes a
        // pointer even if the bytes are empty. The rows for an empty list depend on that
        // difference.
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<int>("stateAfter");
        QTest::addColumn<bool>("actionsAfter");
        // Number of the message expected as the warning's text, or 0 for no warning.
        QTest::addColumn<int>("warning");
        QTest::addColumn<QStringList>("firstColumn");
        QTest::addColumn<int>("pollMs");

        using M = ModeratorCredentialsUI;
        // A table without entries still shows one blank row, so its first column reads as a single
        // empty string and not as an empty list.
        const QStringList none{QString()};
        const QString tags = QStringLiteral("C,1234567,Front desk\n");
        const int idle = M::StateIdle;
        // mode, state, page text, actions before | sub, status, error, data, has data | state, actions, warning, first column, poll
        QTest::newRow("query: holds credentials") << 0 << idle << "" << false << 0 << 2 << false << QByteArray(1, 19) << true
                                                  << idle << true << 0 << none << QuietPollMs;
        // QByteArray(1, 20) is one byte of value 20, not text. The answer 19 in the row above
        // turns the device actions on, and 20 turns them off.
        QTest::newRow("query: holds none") << 0 << idle << "" << true << 0 << 2 << false << QByteArray(1, 20) << true << idle
                                           << false << 0 << none << QuietPollMs;
        // The same answer as in the first row, byte 19, but while an upload runs: it must neither
        // end the upload nor enable the buttons.
        QTest::newRow("query: during an upload") << 0 << int(M::StateUploading) << "" << false << 0 << 2 << false
                                                 << QByteArray(1, 19) << true << int(M::StateUploading) << false << 0
                                                 << none << QuietPollMs;
        QTest::newRow("query: no data") << 0 << idle << "" << false << 0 << 2 << false << QByteArray() << false << idle
                                        << false << 0 << none << QuietPollMs;
        // Once the credentials are removed there is nothing left to load or remove, so the actions
        // go off together with the end of the operation.
        QTest::newRow("remove: done") << 0 << int(M::StateRemoving) << "" << true << 1 << 2 << false << QByteArray()
                                      << false << idle << false << 0 << none << QuietPollMs;
        // Status 1 reports progress: the page stays locked in its upload until status 2 or an
        // error arrives.
        QTest::newRow("upload: progress") << 0 << int(M::StateUploading) << "" << false << 100 << 1 << false << QByteArray()
                                          << false << int(M::StateUploading) << false << 0 << none << QuietPollMs;
        // After a finished upload the device holds a list, so the actions come on without waiting
        // for the next poll, and the table keeps its entry.
        QTest::newRow("upload: done") << 0 << int(M::StateUploading) << "alice,pw12\n" << false << 100 << 2 << false
                                      << QByteArray() << false << idle << true << 0 << QStringList{"alice"} << QuietPollMs;
        // A failed moderator upload ends the operation without a warning box, unlike a failed RFID
        // upload further down, which warns with message 314.
        QTest::newRow("upload: failed") << 0 << int(M::StateUploading) << "" << false << 100 << 3 << true << QByteArray()
                                        << false << idle << false << 0 << none << QuietPollMs;
        // The explicit length keeps the bytes behind the embedded zero: 9 for the first line, 10
        // for the second, 1 zero, 4 for "junk" and 1 closing zero make 25. The list must end at
        // the first zero, so bob and carol are read and "junk" is not.
        QTest::newRow("download: a list") << 0 << int(M::StateLoading) << "" << false << 101 << 2 << false
                                          << QByteArray("bob,pw34\ncarol,pw56\0junk", 25) << true << idle << true << 0
                                          << QStringList{"bob", "carol"} << QuietPollMs;
        QTest::newRow("download: failed") << 0 << int(M::StateLoading) << "" << true << 101 << 3 << true << QByteArray()
                                          << false << idle << false << 0 << none << QuietPollMs;
        QTest::newRow("rfid upload: done") << 1 << int(M::StateUploading) << tags << false << 102 << 2 << false
                                           << QByteArray() << false << idle << true << 0 << QStringList{"1234567"}
                                           << QuietPollMs;
        // The tag typed in survives the failure, so the user can try again, and the device actions
        // stay as they were.
        QTest::newRow("rfid upload: failed") << 1 << int(M::StateUploading) << tags << false << 102 << 3 << true
                                             << QByteArray() << false << idle << false << 314 << QStringList{"1234567"}
                                             << QuietPollMs;
        QTest::newRow("rfid clear: done") << 1 << int(M::StateRemoving) << "" << true << 102 << 2 << false << QByteArray()
                                          << false << idle << false << 0 << none << QuietPollMs;
        // A failed clear leaves the list on the device, so the actions stay on, where the
        // successful clear above turns them off.
        QTest::newRow("rfid clear: failed") << 1 << int(M::StateRemoving) << "" << true << 102 << 4 << true << QByteArray()
                                            << false << idle << true << 313 << none << QuietPollMs;
        // The first list unlocks the page and enables the actions, but its entries are not put
        // into the table, which stays blank until the user loads them.
        QTest::newRow("first list with a tag") << 1 << int(M::StateFirstLoad) << "" << false << 103 << 2 << false
                                               << DeviceList << true << idle << true << 0 << none << QuietPollMs;
        // Readers alone do not count as something to load or clear: without a C line the actions
        // go off.
        QTest::newRow("first list of readers only") << 1 << int(M::StateFirstLoad) << "" << true << 103 << 2 << false
                                                    << QByteArray("R,1234ABCD,HID,Desk reader\n") << true << idle << false
                                                    << 0 << none << QuietPollMs;
        // Status 1 with data already fills the table, yet the state stays at loading. Both
        // intervals were set to the quiet value, so the 2000 expected here is one the page itself
        // chooses for a running load.
        QTest::newRow("load: the list arrives") << 1 << int(M::StateLoading) << "" << false << 103 << 1 << false
                                                << DeviceList << true << int(M::StateLoading) << true << 0
                                                << QStringList{"1234567"} << 2000;
        // An empty list does not wipe the page: the tag entered before stays in the table, and
        // just the actions go off.
        QTest::newRow("load: empty list") << 1 << int(M::StateLoading) << tags << true << 103 << 1 << false << QByteArray()
                                          << true << int(M::StateLoading) << false << 0 << QStringList{"1234567"} << 2000;
        // A failure ends the load with warning 167, because the user asked for it. The failed poll
        // in the last row has the same status and error but no warning.
        QTest::newRow("load: failed") << 1 << int(M::StateLoading) << "" << true << 103 << 3 << true << QByteArray()
                                      << false << idle << false << 167 << none << 2000;
        QTest::newRow("poll: empty list") << 1 << idle << "" << true << 103 << 2 << false << QByteArray() << true << idle
                                          << false << 0 << none << QuietPollMs;
        // A poll answer that crosses an upload is left without effect: state, actions and table
        // stay as they are.
        QTest::newRow("poll: a list during an upload") << 1 << int(M::StateUploading) << "" << false << 103 << 2 << false
                                                       << DeviceList << true << int(M::StateUploading) << false << 0
                                                       << none << QuietPollMs;
        QTest::newRow("poll: failed") << 1 << idle << "" << true << 103 << 3 << true << QByteArray() << false << idle
                                      << false << 0 << none << QuietPollMs;
    }

    // One report at a time, on a page open for a device that is not reachable, so nothing else
    // arrives meanwhile.
    void replies()
    {
        QFETCH(int, mode);
        QFETCH(int, state);
        QFETCH(QString, pageText);
        QFETCH(bool, actionsBefore);
        QFETCH(int, subopt);
        QFETCH(int, status);
        QFETCH(bool, error);
        QFETCH(QByteArray, data);
        QFETCH(bool, hasData);
        QFETCH(int, stateAfter);
        QFETCH(bool, actionsAfter);
        QFETCH(int, warning);
        QFETCH(QStringList, firstColumn);
        QFETCH(int, pollMs);

        TestDeviceManager manager;
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Device::DeviceInfo::e_Device_IP, QStringLiteral("127.0.117.1"));
        Device *device = manager.addDevice(info, false);
        // Set before the page opens, so that the timer does not start with a short interval and a
        // poll cannot mix with the report under test.
        _page->setPollIntervals(QuietPollMs, QuietPollMs);
        _page->openForDevice(device, mode);
        if (!pageText.isEmpty())
            _page->parseCredentialsText(pageText, false);
        // Writing the state directly bypasses the steps that normally go with it, so lock and
        // actions are set by hand to match. This comes after opening and parsing, which could
        // otherwise change them again.
        _page->_state = ModeratorCredentialsUI::OperationState(state);
        _page->setEditingLocked(state != ModeratorCredentialsUI::StateIdle);
        _page->setDeviceActionsEnabled(actionsBefore);

        _page->deviceReplyCallback(QStringLiteral("report"), error, status, 103, subopt, hasData ? &data : nullptr);
        // Reports of other options never reach the page's handling.
        _page->deviceReplyCallback(QStringLiteral("other"), true, 3, 104, subopt, &data);
        // The foreign report above carries an error and status 3, which would end a running
        // operation if the page took it. Checking after both calls shows the effect of the first
        // and the lack of any from the second.
        QCOMPARE(int(_page->operationState()), stateAfter);
        // The rule behind every row: the page is locked exactly when its state is not idle.
        QCOMPARE(locked(), stateAfter != ModeratorCredentialsUI::StateIdle);
        QCOMPARE(deviceActions(), actionsAfter);
        QCOMPARE(column(form()->tableWidget, 0), firstColumn);
        QCOMPARE(_page->pollTimer()->interval(), pollMs);
        // The fake prompter records a box as "kind|title|text". The check waits up to a second, so
        // a warning may also come after the callback has returned.
        QTRY_COMPARE_WITH_TIMEOUT(_prompter.shown,
                                  warning ? QStringList{"warning|" + message(290) + "|" + message(warning)} : QStringList(),
                                  1000);
        // Not every report writes its text to the status line. Where it does, red must stand for
        // an error and for nothing else.
        if (form()->lbStatusMsg->text() == QLatin1String("report"))
            QCOMPARE(form()->lbStatusMsg->styleSheet().contains(QLatin1String("red")), error);
    }

    // Moderator credentials on one device: the poll shows what the device holds, and upload,
    // load and remove reach it.
    void moderatorsOnOneDevice()
    {
        ChannelDevice device;
        QVERIFY(device.start());
        // The simulated channel keeps contents by option and sub-operation: 101 is what a load
        // fetches and 100 is where an upload lands. An upload therefore does not change what the
        // next load returns.
        device.channel.setContent(103, 101, QByteArrayLiteral("carol,pw56\n"));
        _page->setPollIntervals(50, 50);
        _page->openForDevice(device.peer.device, 0);
        // The buttons come on only after an answer that the device holds credentials, so this wait
        // also proves that a poll has made the round trip.
        QTRY_VERIFY_WITH_TIMEOUT(deviceActions(), Wait);
        QVERIFY(samePixmap(form()->lbConnectStatus, QStringLiteral(":/icons/icons/led_green.png")));

        _page->parseCredentialsText(QStringLiteral("alice,pw12\nbob,pw34\n"), false);
        QVERIFY(form()->btnUpload->isEnabled());
        form()->btnUpload->click();
        // Compared without waiting: the click itself must put the page into the upload, before any
        // answer can arrive.
        QCOMPARE(int(_page->operationState()), int(ModeratorCredentialsUI::StateUploading));
        QTRY_COMPARE_WITH_TIMEOUT(device.channel.content(103, 100), QByteArrayLiteral("alice,pw12\nbob,pw34\n"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(int(_page->operationState()), int(ModeratorCredentialsUI::StateIdle), Wait);
        QVERIFY(!locked());
        // The device holds the uploaded list: nothing is left to save.
        QCOMPARE(_page->registeredText(), QStringLiteral("alice,pw12\nbob,pw34\n"));

        // Load replaces the list without asking to save the one the device already has.
        device.channel.setContent(103, 101, QByteArrayLiteral("carol,pw56\n"));
        // The prompter would answer No here, so a question would both be recorded and stop the
        // load. The empty record right after the click and the new table content together show
        // that none was asked.
        form()->btnLoadFromDevice->click();
        QCOMPARE(_prompter.shown, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(column(form()->tableWidget, 0), QStringList{"carol"}, Wait);
        QCOMPARE(_page->registeredText(), QStringLiteral("carol,pw56\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!locked(), Wait);

        // Removing asks first, so without a Yes the credentials would stay on the device.
        _prompter.answerYes = true;
        form()->btnRemoveFromDevice->click();
        QTRY_VERIFY_WITH_TIMEOUT(!device.peer.peer.state().moderatorCredential, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(!deviceActions() && !locked(), Wait);

        // A device that goes offline turns the light red and takes the device buttons away.
        device.peer.peer.setAnswersLegacyRequests(false);
        QTRY_VERIFY_WITH_TIMEOUT(samePixmap(form()->lbConnectStatus, QStringLiteral(":/icons/icons/led_red.png")), Wait);
        QVERIFY(!form()->btnUpload->isEnabled());
    }

    // The RFID login list on one device: locked until the first list, then load, upload and
    // clear against the device.
    void rfidListOnOneDevice()
    {
        ChannelDevice device;
        QVERIFY(device.start());
        device.channel.setContent(103, 103, DeviceList);
        _page->setPollIntervals(50, 50);
        _page->openForDevice(device.peer.device, 1);
        // Checked straight after opening, before the event loop can deliver the first list.
        QVERIFY(locked());
        QTRY_VERIFY_WITH_TIMEOUT(!locked(), Wait);
        // The list holds a C line, which is what turns the clear button on.
        QTRY_VERIFY_WITH_TIMEOUT(form()->btnRemoveFromDevice->isEnabled(), Wait);
        // The poll never changes the tables.
        QVERIFY(!column(form()->tableWidget, 0).contains(QStringLiteral("1234567")));

        _prompter.answerYes = true;
        // Menu choices reach the page as strings, so the test passes the entry's string to the
        // slot and needs no open menu.
        _page->slot_rfidMenuActionsItemSelected(QStringLiteral("RfidCredentialsActionsMenu::LoadFromDevice"));
        QTRY_COMPARE_WITH_TIMEOUT(column(form()->tableWidget, 0), QStringList{"1234567"}, Wait);
        QCOMPARE(column(form()->tbRfidReader, 1), QStringList{"0x1234"});
        QTRY_VERIFY_WITH_TIMEOUT(!locked(), Wait);

        _page->parseCredentialsText(QStringLiteral("C,7654321,Back door\n"), true);
        // The expected bytes come from the page's own text, taken before the click, so the check
        // does not depend on how parsing combined the new tag with what was loaded.
        const QByteArray text = _page->buildCredentialsText().toUtf8();
        // In the RFID mode OK sends the list to the device, just as Upload does.
        form()->btnOk->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.channel.content(103, 102), text, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(!locked() && _page->operationState() == ModeratorCredentialsUI::StateIdle, Wait);

        _page->slot_rfidMenuActionsItemSelected(QStringLiteral("RfidCredentialsActionsMenu::ClearDevice"));
        // Clearing uses the upload's sub-operation, 102, with an empty list, so the content stored
        // a moment ago has to become empty.
        QTRY_COMPARE_WITH_TIMEOUT(device.channel.content(103, 102), QByteArray(), Wait);
        QTRY_VERIFY_WITH_TIMEOUT(!form()->btnRemoveFromDevice->isEnabled(), Wait);
    }

    // What an upload to the device came to stays on the status line through the poll's ticks,
    // until the next action writes its own.
    void outcomeStaysUntilTheNextAction_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("moderators") << 0;
        QTest::newRow("RFID login list") << 1;
    }
    void outcomeStaysUntilTheNextAction()
    {
        QFETCH(int, mode);
        ChannelDevice device;
        QVERIFY(device.start());
        device.channel.setContent(103, 103, DeviceList);
        _page->setPollIntervals(50, 50);
        _page->openForDevice(device.peer.device, mode);
        if (mode == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(deviceActions(), Wait);
            _page->parseCredentialsText(QStringLiteral("alice,pw12\n"), false);
            form()->btnUpload->click();
            QTRY_COMPARE_WITH_TIMEOUT(device.channel.content(103, 100), QByteArrayLiteral("alice,pw12\n"), Wait);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!locked() && form()->btnRemoveFromDevice->isEnabled(), Wait);
            // Load replaces what is on the page and may ask about it first, so the answer is set
            // to Yes.
            _prompter.answerYes = true;
            _page->slot_rfidMenuActionsItemSelected(QStringLiteral("RfidCredentialsActionsMenu::LoadFromDevice"));
            QTRY_COMPARE_WITH_TIMEOUT(column(form()->tableWidget, 0), QStringList{"1234567"}, Wait);
            QTRY_VERIFY_WITH_TIMEOUT(!locked(), Wait);
            _page->parseCredentialsText(QStringLiteral("C,7654321,Back door\n"), true);
            const QByteArray text = _page->buildCredentialsText().toUtf8();
            form()->btnOk->click();
            QTRY_COMPARE_WITH_TIMEOUT(device.channel.content(103, 102), text, Wait);
        }
        // Both lock and state have to settle before the status line is read; until then it may
        // still show progress and not the outcome.
        QTRY_VERIFY_WITH_TIMEOUT(!locked() && _page->operationState() == ModeratorCredentialsUI::StateIdle, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(!form()->lbStatusMsg->text().isEmpty(), Wait);
        const QString outcome = form()->lbStatusMsg->text();
        const QString style = form()->lbStatusMsg->styleSheet();
        // Calls the timer's slot directly, so the dozen ticks do not depend on when the real timer
        // fires.
        for (int tick = 0; tick < 12; ++tick)
            _page->timer_timeout();
        QCOMPARE(form()->lbStatusMsg->text(), outcome);
        QCOMPARE(form()->lbStatusMsg->styleSheet(), style);
    }

    // Several devices: one password prompt; refused, nothing goes and the page stays; granted,
    // the page closes and every device gets the list, one refusing connections not holding back
    // the other.
    void severalDevices()
    {
        ChannelDevice first;
        ChannelDevice second;
        QVERIFY(first.start(PeerPassword));
        QVERIFY(second.start(PeerPassword, false));
        ScriptedPrompter passwords;
        // The device without a channel is put first on purpose: its failed connection comes up
        // before the working device's turn and must not stop it.
        _page->openForDevices({second.peer.device, first.peer.device}, 0);
        _page->parseCredentialsText(QStringLiteral("alice,pw12\n"), false);
        QSignalSpy closed(_page.get(), &ModeratorCredentialsUI::myClose);

        // The prompter refuses by default. Two devices share one password question, so the count
        // is 1 and not 2.
        form()->btnUpload->click();
        QCOMPARE(passwords.prompts, 1);
        QCOMPARE(closed.count(), 0);

        passwords.accept = true;
        passwords.password = PeerPassword;
        // The page closes within the click, without waiting for the uploads, which go on after the
        // signal.
        form()->btnUpload->click();
        QCOMPARE(closed.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(first.channel.content(103, 100), QByteArrayLiteral("alice,pw12\n"), Wait);
        // One upload only: the refused click sent nothing.
        int uploads = 0;
        for (const SimulatedDataChannel::Request &request : first.channel.requests())
            uploads += request.optionId == 103 && request.subOperationId == 100 ? 1 : 0;
        QCOMPARE(uploads, 1);
    }

    void deviceLeavesWhileSeveralAreOpen()
    {
        // The page stays open on two devices while the manager lets one go: the upload asks once,
        // for the one left, and reaches it.
        ChannelDevice first;
        ChannelDevice second;
        QVERIFY(first.start(PeerPassword));
        QVERIFY(second.start(PeerPassword, false));
        ScriptedPrompter passwords;
        passwords.accept = true;
        passwords.password = PeerPassword;
        _page->openForDevices({second.peer.device, first.peer.device}, 0);
        _page->parseCredentialsText(QStringLiteral("bob,pw34\n"), false);
        // A guarded pointer, which turns null when the device is destroyed. Removal may delete the
        // device later, so the test waits for that before it looks at the page's list.
        const QPointer<Device> leaving = second.peer.device;
        second.peer.manager().removeDevice(leaving);
        // Cleared so that the helper does not keep a pointer to a device that is about to be
        // freed.
        second.peer.device = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!leaving, Wait);
        QCOMPARE(_page->devices(), QList<Device *>{first.peer.device});

        form()->btnUpload->click();
        QCOMPARE(passwords.prompts, 1);
        QTRY_COMPARE_WITH_TIMEOUT(first.channel.content(103, 100), QByteArrayLiteral("bob,pw34\n"), Wait);
    }

    // The manager frees the page's one device while its settings password prompt is open:
    // nothing touches the freed device, nothing is uploaded, and the page ends the operation.
    void uploadWhenTheDeviceLeavesDuringItsPrompt()
    {
        ChannelDevice device;
        QVERIFY(device.start(PeerPassword));
        _page->setPollIntervals(50, 50);
        _page->openForDevice(device.peer.device, 0);
        QTRY_VERIFY_WITH_TIMEOUT(deviceActions(), Wait);
        _page->parseCredentialsText(QStringLiteral("alice,pw12\n"), false);
        const QPointer<Device> leaving = device.peer.device;
        TestDeviceManager &manager = device.peer.manager();
        bool freed = false;
        // Runs while the manager's password prompt is open, that is, in the middle of the upload
        // click. It captures locals by reference, which works because the click below ends before
        // they go out of scope.
        manager.whilePrompting = [&] {
            freed = leaveWhilePrompting([&manager](Device *gone) { manager.removeDevice(gone); }, {leaving.data()});
        };
        // Has to happen before the click, because the device is already freed when the click
        // returns.
        device.peer.device = nullptr;

        form()->btnUpload->click();
        QVERIFY(freed);
        QVERIFY(leaving.isNull());
        QCOMPARE(manager.passwordRequests, 1);
        QCOMPARE(int(_page->operationState()), int(ModeratorCredentialsUI::StateIdle));
        // Four poll intervals of 50 ms: time for a stray upload to reach the channel before its
        // content is checked to be empty.
        QTest::qWait(200);
        QVERIFY(device.channel.content(103, 100).isEmpty());
    }

    // The manager lets the page's one device go while the page is open, idle or with an upload
    // under way: the page says that the device is gone, ends the operation, and offers nothing
    // that needs the device; Upload pressed anyway sends nothing.
    void singleDeviceLeavesWhileOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("uploading");

        QTest::newRow("moderators, idle") << 0 << false;
        QTest::newRow("moderators, upload under way") << 0 << true;
        QTest::newRow("RFID login list, idle") << 1 << false;
    }
    void singleDeviceLeavesWhileOpen()
    {
        QFETCH(int, mode);
        QFETCH(bool, uploading);
        ChannelDevice device;
        QVERIFY(device.start(PeerPassword));
        device.channel.setContent(103, 103, DeviceList);
        _page->setPollIntervals(50, 50);
        _page->openForDevice(device.peer.device, mode);
        // Either condition can come true before the other, and the edit below needs both: an
        // unlocked page, and buttons whose later loss can be noticed.
        QTRY_VERIFY_WITH_TIMEOUT(deviceActions() && !locked(), Wait);
        _page->parseCredentialsText(mode == 0 ? QStringLiteral("alice,pw12\n") : QString::fromUtf8(DeviceList), false);
        QVERIFY(form()->btnUpload->isEnabled());
        QCOMPARE(form()->btnOk->isEnabled(), true);
        const QPointer<Device> leaving = device.peer.device;
        if (uploading) {
            form()->btnUpload->click();
            // The upload has begun but no answer has been processed, so the removal below hits it
            // half way.
            QCOMPARE(int(_page->operationState()), int(ModeratorCredentialsUI::StateUploading));
            QVERIFY(locked());
        }
        device.peer.manager().removeDevice(leaving);
        device.peer.device = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(leaving.isNull(), Wait);

        // Translated in the page's own context, so the comparison holds whatever language is
        // loaded.
        const QString gone = ModeratorCredentialsUI::tr("The device is no longer in the device list.");
        QTRY_COMPARE_WITH_TIMEOUT(form()->lbStatusMsg->text(), gone, Wait);
        QCOMPARE(int(_page->operationState()), int(ModeratorCredentialsUI::StateIdle));
        QVERIFY(!locked());
        // OK sends the list as Upload does.
        for (const QPushButton *button :
             {form()->btnUpload, form()->btnOk, form()->btnLoadFromDevice, form()->btnRemoveFromDevice})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        // An edit looks at the buttons again: the device stays gone for them.
        _page->updateButtons();
        QVERIFY(!form()->btnUpload->isEnabled());
        QVERIFY(!form()->btnOk->isEnabled());
        const qsizetype uploads = device.channel.requests().size();
        // click() on a disabled button does nothing, so the slot is called directly to show that
        // the page itself refuses. The request count from before must not grow.
        _page->on_btnUpload_clicked();
        QCOMPARE(form()->lbStatusMsg->text(), gone);
        QCOMPARE(int(_page->operationState()), int(ModeratorCredentialsUI::StateIdle));
        QCOMPARE(device.channel.requests().size(), uploads);
    }

    // Devices that prefer their RESTful handler take the RFID login list on their legacy path:
    // uploaded to two of them at once, and loaded back from one.
    void rfidListOnRestfulPreferredDevices()
    {
        ChannelDevice first;
        ChannelDevice second;
        QVERIFY(first.start(PeerPassword, true, true));
        QVERIFY(second.start(PeerPassword, true, true));
        ScriptedPrompter passwords;
        passwords.accept = true;
        passwords.password = PeerPassword;
        // Both devices have their channels, so unlike in severalDevices() the list has to arrive
        // at each.
        _page->openForDevices({first.peer.device, second.peer.device}, 1);
        _page->parseCredentialsText(QString::fromUtf8(DeviceList), false);
        const QByteArray text = _page->buildCredentialsText().toUtf8();
        QSignalSpy closed(_page.get(), &ModeratorCredentialsUI::myClose);
        _page->on_btnUpload_clicked();
        QCOMPARE(closed.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(first.channel.content(103, 102), text, Wait);
        QTRY_COMPARE_WITH_TIMEOUT(second.channel.content(103, 102), text, Wait);
        // Two working uploads must end without any question or warning.
        QVERIFY(_prompter.shown.isEmpty());

        // The device's list is the one it was given.
        second.channel.setContent(103, 103, second.channel.content(103, 102));
        // The new page is built before the old one is destroyed, and it starts without a prompter,
        // so that and the poll intervals have to be set again.
        _page = std::make_unique<ModeratorCredentialsUI>();
        _page->setPrompter(&_prompter);
        _page->setPollIntervals(50, 50);
        _page->openForDevice(second.peer.device, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!locked(), Wait);
        _prompter.answerYes = true;
        _page->slot_rfidMenuActionsItemSelected(QStringLiteral("RfidCredentialsActionsMenu::LoadFromDevice"));
        QTRY_COMPARE_WITH_TIMEOUT(column(form()->tableWidget, 0), QStringList{"1234567"}, Wait);
        QCOMPARE(column(form()->tbRfidReader, 1), QStringList{"0x1234"});
    }

    void readerEvents_data()
    {
        // An empty "heard" list means that the event must not be passed on at all.
        QTest::addColumn<QString>("deviceClass");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("heard");

        const QStringList reader{"HID", "0x1234", "0xABCD", "Desk reader"};
        QTest::newRow("keyboard class") << "Keyboard" << "Desk reader" << reader;
        QTest::newRow("class in lower case") << "keyboard" << "Desk reader" << reader;
        // The class need not equal "Keyboard": containing the word is enough, and case does not
        // matter, as the row above shows. With no friendly name the description takes its place.
        QTest::newRow("no friendly name") << "USB Keyboard" << "" << QStringList{"HID", "0x1234", "0xABCD", "USB Keyboard"};
        QTest::newRow("a mouse") << "HIDClass" << "Mouse" << QStringList();
    }

    // The main window's hook passes keyboard-class devices on with the reader's four texts.
    void readerEvents()
    {
        QFETCH(QString, deviceClass);
        QFETCH(QString, name);
        QFETCH(QStringList, heard);

        struct Heard
        {
            // The hook takes a plain function and a context pointer, so a capturing lambda would
            // not fit. The list of calls travels as the context and is cast back here.
            static void record(void *context, int kind, const QStringList &reader)
            {
                static_cast<QList<QPair<int, QStringList>> *>(context)->append({kind, reader});
            }
        };
        QList<QPair<int, QStringList>> calls;
        // A local register, not the shared instance, so no page takes part and the record shows
        // just what the hook passes on.
        RfidLoginRegisters registers{&Heard::record, &calls};
        const HID_DEVICE_EVENT event = readerEvent(0, QStringLiteral("1234"), QStringLiteral("ABCD"), deviceClass, name);
        RfidLoginRegisters::hidEventCallback(&registers, &event);
        const QList<QPair<int, QStringList>> expected =
            heard.isEmpty() ? QList<QPair<int, QStringList>>() : QList<QPair<int, QStringList>>{{0, heard}};
        QCOMPARE(calls, expected);
        // Without a function nothing is called.
        RfidLoginRegisters idle;
        // Passes if it returns: an empty function pointer must be checked before the call.
        RfidLoginRegisters::hidEventCallback(&idle, &event);
    }

    // Learning a reader: detection, a new reader confirmed and uploaded, the same one again,
    // events that change nothing, back to the table, and no call after the page closed.
    void readerDetection()
    {
        ChannelDevice device;
        QVERIFY(device.start());
        _page->setPollIntervals(50, 50);
        _page->openForDevice(device.peer.device, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!locked(), Wait);
        RfidLoginRegisters &registers = RfidLoginRegisters::instance();
        // Stands in for the main window: it hands the event to the shared register, where the page
        // has entered itself while it waits. Calls are direct, so the page has reacted when plug()
        // returns.
        const auto plug = [&registers](int kind, const QString &vid, const QString &deviceClass) {
            const HID_DEVICE_EVENT event = readerEvent(kind, vid, QStringLiteral("ABCD"), deviceClass);
            RfidLoginRegisters::hidEventCallback(&registers, &event);
        };

        _page->slot_rfidReaderActionsSubmitNew();
        QVERIFY(_page->isWaitingForReader());
        // Polling pauses while the page waits for a reader and has to resume when it returns to
        // the table, which is checked further down.
        QVERIFY(!_page->pollTimer()->isActive());
        // Content index 0 is the detection side and 1 the table. Within detection, index 1 is
        // waiting for a reader and 2 shows the one that was found.
        QCOMPARE(form()->stkContent->currentIndex(), 0);
        QCOMPARE(form()->stkInit->currentIndex(), 1);
        QCOMPARE(form()->lbDetectMsg->text(), message(293));
        // Two events that must leave the page waiting: one of the wrong class, and one of the
        // right class but of kind 1.
        plug(0, QStringLiteral("1234"), QStringLiteral("HIDClass"));
        plug(1, QStringLiteral("1234"), QStringLiteral("Keyboard"));
        QCOMPARE(form()->stkInit->currentIndex(), 1);

        plug(0, QStringLiteral("1234"), QStringLiteral("Keyboard"));
        QCOMPARE(form()->stkInit->currentIndex(), 2);
        QCOMPARE(form()->gbInfoSummary->title(), message(295));
        // The text of OK tells what it will do: message 205 for a new reader, which it adds, and
        // message 208 for a known one, where it goes back to waiting.
        QCOMPARE(form()->btnOk->text(), message(205));
        QCOMPARE(form()->lbInfoVid->text(), QStringLiteral("Vendor ID: 0x1234"));
        // One click does three things, checked below: the reader joins the table, is written to
        // the register file, and is sent to the device.
        form()->btnOk->click();
        QCOMPARE(form()->stkContent->currentIndex(), 1);
        QVERIFY(!_page->isWaitingForReader());
        QCOMPARE(column(form()->tbRfidReader, 1), QStringList{"0x1234"});
        QCOMPARE(form()->btnRfidReadersActions->text(), QStringLiteral("RFID Readers (1)"));
        // The register file holds readers alone, so its lines lack the "R," that marks them in the
        // list sent to the device.
        QCOMPARE(readFile(registerPath(QStringLiteral("reader.csv"))), QByteArrayLiteral("1234ABCD,HID,Desk reader\n"));
        QTRY_VERIFY_WITH_TIMEOUT(device.channel.content(103, 102).startsWith("R,1234ABCD,HID,Desk reader"), Wait);

        // The same reader again can only be detected again.
        QTRY_VERIFY_WITH_TIMEOUT(!locked(), Wait);
        // The upload locks the page, so detection starts again only after the wait above.
        _page->on_lbAddAnother_linkActivated(QString());
        plug(0, QStringLiteral("1234"), QStringLiteral("Keyboard"));
        QCOMPARE(form()->gbInfoSummary->title(), message(296));
        QCOMPARE(form()->btnOk->text(), message(208));
        form()->btnOk->click();
        QCOMPARE(form()->stkInit->currentIndex(), 1);
        QCOMPARE(form()->tbRfidReader->rowCount(), 1);

        // Back leads to the table, with the poll running and the hook off.
        form()->btnCancel->click();
        QCOMPARE(form()->stkContent->currentIndex(), 1);
        QVERIFY(_page->pollTimer()->isActive());
        QVERIFY(!_page->isWaitingForReader());

        // Closed while waiting: the hook goes with it.
        _page->on_lbAddAnother_linkActivated(QString());
        form()->btnClose->click();
        // Both pointers must be cleared, as the register outlives the page.
        QVERIFY(!registers.function && !registers.context);
        // A vendor ID not seen before would count as a new reader and move the page to index 2 if
        // the hook were still set.
        plug(0, QStringLiteral("5678"), QStringLiteral("Keyboard"));
        QCOMPARE(form()->stkInit->currentIndex(), 1);
    }

    // Deleting a reader after its question: No keeps it; Yes takes it out of the table, the
    // register and the button.
    void deleteReader()
    {
        // Opened without a device, so the deletion concerns the table and the register file alone.
        _page->openForDevices({}, 1);
        _page->parseCredentialsText(QStringLiteral("R,1234ABCD,HID,Desk reader\nR,5678ABCD,HID,Door reader\n"), false);
        // Writes both readers to the file first; otherwise the check after the deletion could not
        // show that one line was taken out and the other kept.
        QVERIFY(saveTableToRegister(form()->tbRfidReader, TableTypeReader));
        // The four table cells joined by commas, with the IDs in their 0x form, unlike the joined
        // 1234ABCD of the list text.
        const QString entry = QStringLiteral("HID,0x1234,0xABCD,Desk reader");

        _page->slot_rfidReaderActionsItemDelete(entry);
        // A question is recorded as "question|title|text|button|button". The text repeats the
        // reader's four values, one on each line, so the user can see which reader is meant.
        QCOMPARE(_prompter.shown,
                 QStringList{"question|" + message(290) + "|" + message(78) + "\n\n" + message(91) + ": HID\nVendor ID: 0x1234\n"
                             + "Product ID: 0xABCD\n" + message(235) + ": Desk reader|" + message(96) + "|" + message(97)});
        QCOMPARE(form()->tbRfidReader->rowCount(), 2);

        _prompter.answerYes = true;
        _page->slot_rfidReaderActionsItemDelete(entry);
        // Reader 0x5678 has the same product ID and enumerator as the deleted one, so the entry
        // has to be matched on more than those.
        QCOMPARE(column(form()->tbRfidReader, 1), QStringList{"0x5678"});
        const QByteArray stored = readFile(registerPath(QStringLiteral("reader.csv")));
        QCOMPARE(stored, QByteArrayLiteral("5678ABCD,HID,Door reader\n"));
        QCOMPARE(form()->btnRfidReadersActions->text(), QStringLiteral("RFID Readers (1)"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc file has to be included
// after it; without it the test does not link.
QTEST_MAIN(tst_ModeratorCredentialsDevice)
#include "tst_moderatorcredentialsdevice.moc"
