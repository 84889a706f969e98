/*
 * Drives the signage part of the settings page against a simulated device and checks what the page
 * shows, sends and takes back. Each test fills the device through LoadedSignagePage, which loads
 * the page twice: the first load lets the command handler learn the feature list, the second uses
 * it. The signage switch travels as byte option 90, while playlists and the auto-play setting
 * travel over a separate data channel as contents 400 and 401. Replies arrive through the event
 * loop, so device and page states are mostly polled up to Wait.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "command/legacy/legacycmdhandler.h"
#include "core/mysetting.h"
#include "pages/devicesettings/devicesetting.h"
#include "pages/devicesettings/devicesettingdelegates.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;

// The same list serves as content 105 of the channel and as the features given to
// LoadedPage::start, so both loads see the same device.
const QByteArray Signage = R"({"blue_light_filter_support": true, "signage_setting_support": true, "zelo_ds_support": true})";
const QString SignagePassword = QStringLiteral("lobby-pass");
// Firmware of the test model that keeps the settings password in the clear.
const QString ClearFirmware = QStringLiteral("2.6.1");

// The device's signage byte: 0 on.
constexpr int On = 0;
constexpr int Off = 1;

// Holds a device and its page. The device's state has to be in place before LoadedPage::start,
// because that call already loads the page from it. A test that wants a refusal during the load
// sets the error before calling start.
struct LoadedSignagePage : LoadedPage
{
    // The device's signage channel asks for a password. Without a settings password any goes;
    // with one, only that one.
    bool start(int signage, const QByteArray &playlists, const QByteArray &autoPlay, const QString &password = QString())
    {
        // The key is the option times 256 plus an index, here 0, so option 90 sits at 23040. The
        // tests read the same byte back with byteSetting(state, 90, 0).
        peer.state().byteSettings[90 * 256] = signage;
        peer.channel.setSignagePassword(password.isEmpty() ? QStringLiteral("any") : password);
        peer.channel.setAcceptAnySignagePassword(password.isEmpty());
        peer.channel.setContent(105, 0, Signage);
        peer.channel.setContent(400, 0, playlists);
        peer.channel.setContent(401, 0, autoPlay);
        if (!LoadedPage::start(ClearFirmware, Signage, PageModel, password))
            return false;
        // The handler learns where the signage channel is from the device's own feature list;
        // the page then loads again with it.
        auto *legacy = static_cast<LegacyCmdHandler *>(peer.dev()->commandHandler(Device::e_LegacyHandler).data());
        legacy->queryFeatureList();
        // The query is answered later through the event loop, so a filled feature list is the sign
        // that the answer came. Refreshing earlier would load the page without the list again.
        if (!QTest::qWaitFor([legacy] { return !legacy->featureList().isEmpty(); }, Wait))
            return false;
        page.on_btnRefresh_clicked();
        return QTest::qWaitFor([this] { return page.loadProgress()->isHidden(); }, Wait);
    }
    // Both conditions are needed: the stack keeps its current widget while the group around it is
    // hidden, so the widget alone would not prove that the user sees the message.
    bool showsMessage() const
    {
        return !form()->gbSignageMode->isHidden() && form()->stkSignageMode->currentWidget() == form()->pgSignageModeMsg;
    }
    // Takes the item texts in their order in the box, so a comparison also catches a wrong order
    // or a duplicate.
    QStringList targets() const
    {
        QStringList items;
        for (int at = 0; at < form()->cbAutoPlayStartTarget->count(); ++at)
            items << form()->cbAutoPlayStartTarget->itemText(at);
        return items;
    }
    // Counts what the channel has received on the signage port since it was created. The count is
    // never reset, so a test that looks at one action takes the number before it and compares.
    int signageRequests() const
    {
        int n = 0;
        // The comparison yields a bool, which adds 1 for a request to the signage port and 0 for
        // one to another port.
        for (const SimulatedDataChannel::Request &request : peer.channel.requests())
            n += request.port == SimulatedDataChannel::SignagePort;
        return n;
    }
    bool signageSettled(int before) const
    {
        return QTest::qWaitFor([&] { return signageRequests() > before; }, Wait);
    }
};

// Pairs of name and file, separated by commas. Only the names reach the target box: this list
// gives "Lobby" and "Hall".
const char *const Playlists = "Lobby:lobby.xml,Hall:hall.xml";

} // namespace

// The signage rows of the settings page against a simulated device: the chain of signage state,
// playlists and auto-play setting, the device's refusals as texts with a link back to the
// password, and the auto-play set with its sleep-timer question.
class tst_DeviceSettingSignage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test and its data. The language has to be set before a page is
    // built, since the tests compare literal texts such as "[Last Played]".
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    // A false from settleSocketThreads fails the run here, after the last test.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void chain_data();
    void chain();
    void signageSwitch();
    void cloudManaged();
    void lockedThenAuthentication();
    void autoPlaySet_data();
    void autoPlaySet();
    void autoPlaySetRefused();
};

// In a setting such as "true:30:Hall:false" the first field is the connection-info box, the second
// the start time and the third the target. A start time of -1 means never. The target and start
// time of the "off" row are placeholders, because chain() returns before it reads them.
void tst_DeviceSettingSignage::chain_data()
{
    QTest::addColumn<int>("signage");
    QTest::addColumn<QByteArray>("autoPlay");
    QTest::addColumn<bool>("autoPlayShown");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("startTime");
    QTest::addColumn<bool>("message");
    QTest::newRow("on: the device's playlist and start time") << On << QByteArray("true:30:Hall:false") << true
                                                              << "Hall" << 30 << false;
    QTest::newRow("off: no auto-play, nothing asked") << Off << QByteArray("true:30:Hall:false") << false << QString()
                                                      << -1 << false;
    // The channel refuses what it cannot read; the rows fall back to the defaults.
    QTest::newRow("unreadable setting: last played, never") << On << QByteArray("garbage") << false
                                                            << "[Last Played]" << -1 << true;
}

// One load per row, followed from the signage byte through to the auto-play controls. The setup
// group is shown whether signage is on or off; the rows below it depend on the state and on the
// channel's answer.
void tst_DeviceSettingSignage::chain()
{
    QFETCH(int, signage);
    QFETCH(QByteArray, autoPlay);
    QFETCH(bool, autoPlayShown);
    QFETCH(QString, target);
    QFETCH(int, startTime);
    QFETCH(bool, message);
    LoadedSignagePage loaded;
    QVERIFY(loaded.start(signage, Playlists, autoPlay));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(!form->gbSignageSetup->isHidden(), Wait);
    QCOMPARE(form->rbEnableSignage->isChecked(), signage == On);
    // Without a message the whole group must be hidden, which is stricter than showing another
    // widget of the stack.
    QTRY_VERIFY_WITH_TIMEOUT(message ? loaded.showsMessage() : form->gbSignageMode->isHidden(), Wait);
    if (message)
        QCOMPARE(form->lbSignageModeMsg->text(), SettingsPeer::message(45));
    QCOMPARE(!form->gbAutoPlaySetup->isHidden(), autoPlayShown);
    QVERIFY(!form->btnSetAutoPlay->isEnabled());
    if (signage == Off) {
        // With signage off the page must not touch the channel at all, so there are no playlists
        // or settings to compare and the test ends here.
        QCOMPARE(loaded.signageRequests(), 0);
        return;
    }
    // Two fixed entries come before the device's own playlists, which keep the order in which the
    // device lists them.
    QCOMPARE(loaded.targets(), QStringList({"[Last Played]", "[Not Selected]", "Lobby", "Hall"}));
    // The data of the entry is compared, not its text, as the data is also what findData searches
    // in autoPlaySet().
    QCOMPARE(form->cbAutoPlayStartTarget->currentData().toString(), target);
    QCOMPARE(form->cbAutoPlayStartTime->currentData().toInt(), startTime);
    // The extra settings only matter with a start time: they show for 30 and are hidden for -1.
    QCOMPARE(form->wgAutoPlayExtraSettings->isHidden(), startTime == -1);
    QCOMPARE(form->cbAutoPlayShowConnInfo->isChecked(), !message);
}

// Switches signage off with success, then tries to switch it on while the device stays silent. The
// second half relies on the first having left the device at Off.
void tst_DeviceSettingSignage::signageSwitch()
{
    LoadedSignagePage loaded;
    QVERIFY(loaded.start(On, Playlists, "true:30:Hall:false"));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(!form->gbAutoPlaySetup->isHidden(), Wait);
    QVERIFY(form->rbEnableSignage->isChecked() && !form->btnSetSignage->isEnabled());

    // Off: the device takes it and the auto-play setup goes.
    form->rbDisableSignage->click();
    QVERIFY(form->btnSetSignage->isEnabled());
    form->btnSetSignage->click();
    // The device is checked before the page, so a page that merely changed its own controls would
    // not pass.
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 90, 0), Off, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->gbAutoPlaySetup->isHidden() && !form->btnSetSignage->isEnabled(), Wait);
    // The device applies the switch for a few ticks, with the page's controls locked, and the
    // page loads again after; a click before that would find the switch locked.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.peer.dev()->waitActionState() == Device::e_NoWait
                                 && loaded.page.loadProgress()->isHidden() && form->rbDisableSignage->isEnabled(),
                             Wait);
    QVERIFY(form->rbDisableSignage->isChecked() && !form->btnSetSignage->isEnabled());

    // A set without an answer shows the device's state again.
    loaded.peer.state().setFault(90, 1, SimulatedDeviceState::Fault::Silent);
    form->rbEnableSignage->click();
    form->btnSetSignage->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->rbDisableSignage->isChecked() && !form->btnSetSignage->isEnabled(), Wait);
    QCOMPARE(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 90, 0), Off);
}

// The error is set before start, so the very first signage request of the load is already refused.
void tst_DeviceSettingSignage::cloudManaged()
{
    LoadedSignagePage loaded;
    loaded.peer.channel.setSignageError(91111);
    QVERIFY(loaded.start(On, Playlists, "true:30:Hall:false"));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.showsMessage(), Wait);
    QCOMPARE(loaded.form()->lbSignageModeMsg->text(), message(246));
    // This text has no link to follow, unlike the locked and failed texts, which are rich text.
    QCOMPARE(loaded.form()->lbSignageModeMsg->textFormat(), Qt::PlainText);
}

// Walks through the password states in order: locked, wrong password, password forgotten, right
// password. Each step needs the state the one before it left, and the prompt count shows which
// activations really asked.
void tst_DeviceSettingSignage::lockedThenAuthentication()
{
    LoadedSignagePage loaded;
    QVERIFY(loaded.start(On, Playlists, "true:30:Hall:false", SignagePassword));
    Ui_DeviceSetting *form = loaded.form();
    TestDeviceManager &manager = loaded.peer.device.manager();
    // The first refusal: the device is locked, and the link unlocks it.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.showsMessage(), Wait);
    QCOMPARE(form->lbSignageModeMsg->textFormat(), Qt::RichText);
    QCOMPARE(form->lbSignageModeMsg->text(), __DeviceSetting::lockedDeviceText());

    // A wrong password, granted for the session: the device refuses it, and says so.
    manager.authAnswer.password = QStringLiteral("wrong");
    manager.authAnswer.accepted = true;
    const int asked = manager.passwordRequests;
    // Emitting the signal with the link's target stands for a click on it, without having to find
    // the link's place inside the label.
    emit form->lbSignageModeMsg->linkActivated(QStringLiteral("auth_required"));
    QTRY_VERIFY_WITH_TIMEOUT(form->lbSignageModeMsg->text().contains(QLatin1String("href=\"auth_failed\"")), Wait);
    QCOMPARE(form->lbSignageModeMsg->text(), __DeviceSetting::authFailedText());
    QCOMPARE(manager.passwordRequests, asked + 1);
    QVERIFY(loaded.peer.channel.signagePasswords().contains(QStringLiteral("wrong")));

    // The refused password is forgotten on the next activation; the one after asks again.
    emit form->lbSignageModeMsg->linkActivated(QStringLiteral("auth_failed"));
    // Waiting for the access to be gone matters: the next activation asks for a password only once
    // the refused one has been dropped.
    QVERIFY(QTest::qWaitFor([&] { return !loaded.peer.dev()->isPasswordAccessGranted(); }, Wait));
    QCOMPARE(manager.passwordRequests, asked + 1);
    manager.authAnswer.password = SignagePassword;
    emit form->lbSignageModeMsg->linkActivated(QStringLiteral("auth_failed"));
    QTRY_COMPARE_WITH_TIMEOUT(manager.passwordRequests, asked + 2, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->gbSignageMode->isHidden() && !form->gbAutoPlaySetup->isHidden(), Wait);
    QCOMPARE(form->cbAutoPlayStartTarget->currentData().toString(), QStringLiteral("Hall"));
}

// The column "asked" lists the dialog classes expected, and "held" is what the device keeps at the
// end. In the cancel row that is the setting it started with. In the yes row,
// "false:15:Lobby:false" comes from the cleared connection-info box, the new time and the new
// target, with the last field unchanged.
void tst_DeviceSettingSignage::autoPlaySet_data()
{
    QTest::addColumn<int>("startTime");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QByteArray>("held");
    QTest::newRow("never: no question") << -1 << QString() << QStringList() << QByteArray("false:-1:Lobby:false");
    QTest::newRow("15 s, cancel: nothing sent") << 15 << "Cancel" << QStringList{"QMessageBox"}
                                                << QByteArray("true:30:Hall:false");
    QTest::newRow("15 s, yes: sent") << 15 << "Yes" << QStringList{"QMessageBox"}
                                     << QByteArray("false:15:Lobby:false");
}

// Changes three controls, applies, and answers the question if one comes. The click returns only
// after the dialog has closed, so script.seen is complete right after it.
void tst_DeviceSettingSignage::autoPlaySet()
{
    QFETCH(int, startTime);
    QFETCH(QString, answer);
    QFETCH(QStringList, asked);
    QFETCH(QByteArray, held);
    LoadedSignagePage loaded;
    QVERIFY(loaded.start(On, Playlists, "true:30:Hall:false"));
    QVERIFY(loaded.peer.dev()->isSleepTimerSupported());
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(!form->gbAutoPlaySetup->isHidden(), Wait);

    // findData(-1) looks for the entry whose data is -1, the "never" entry; it is not the index
    // -1. A value the box lacks would give index -1 and clear the selection.
    form->cbAutoPlayStartTime->setCurrentIndex(form->cbAutoPlayStartTime->findData(startTime));
    form->cbAutoPlayStartTarget->setCurrentIndex(form->cbAutoPlayStartTarget->findData(QStringLiteral("Lobby")));
    if (form->cbAutoPlayShowConnInfo->isChecked())
        form->cbAutoPlayShowConnInfo->click();
    QCOMPARE(form->wgAutoPlayExtraSettings->isHidden(), startTime == -1);
    QVERIFY(form->btnSetAutoPlay->isEnabled());

    ModalScript script;
    // Must be in place before the click, as the dialog blocks the test until something answers it.
    // In the "never" row no dialog comes and this step stays unused.
    script.then([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->text(), message(346));
        for (QAbstractButton *button : box->buttons()) {
            // Buttons are found by their text in the current language: message 96 for yes, 50 for
            // cancel.
            if (button->text() == message(answer == QLatin1String("Yes") ? 96 : 50))
                button->click();
        }
    });
    const int before = loaded.signageRequests();
    form->btnSetAutoPlay->click();
    QCOMPARE(script.seen, asked);
    if (answer == QLatin1String("Cancel")) {
        // Nothing can signal that a request was not sent, so the test gives it 300 ms to appear
        // and expects the wait to time out.
        QVERIFY(!QTest::qWaitFor([&] { return loaded.signageRequests() > before; }, 300));
        QCOMPARE(loaded.peer.channel.content(401, 0), held);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.channel.content(401, 0), held, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSetAutoPlay->isEnabled(), Wait);
    QCOMPARE(form->cbAutoPlayStartTarget->currentData().toString(), QStringLiteral("Lobby"));
}

void tst_DeviceSettingSignage::autoPlaySetRefused()
{
    LoadedSignagePage loaded;
    // The start time is -1 because a set with "never" raises no question, so the clicks below need
    // no ModalScript.
    QVERIFY(loaded.start(On, Playlists, "true:-1:Hall:false"));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(!form->gbAutoPlaySetup->isHidden(), Wait);

    // A refusal the page cannot name: the controls show the device's setting again.
    loaded.peer.channel.setSignageError(5);
    // Starts unchecked and becomes checked. The refusal has to put it back to unchecked, which
    // also makes the second click below a change again.
    form->cbAutoPlayFromExtStorage->click();
    QVERIFY(form->btnSetAutoPlay->isEnabled());
    form->btnSetAutoPlay->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->cbAutoPlayFromExtStorage->isChecked() && !form->btnSetAutoPlay->isEnabled(), Wait);
    // An unnamed refusal resets the controls but keeps the group, in contrast to the cloud refusal
    // that follows.
    QVERIFY(!form->gbAutoPlaySetup->isHidden());

    // The cloud manages the device: its auto-play setup goes away, and the status line says why.
    loaded.peer.channel.setSignageError(91111);
    form->cbAutoPlayFromExtStorage->click();
    form->btnSetAutoPlay->click();
    QTRY_VERIFY_WITH_TIMEOUT(form->gbAutoPlaySetup->isHidden(), Wait);
    QVERIFY(loaded.showsMessage());
    QCOMPARE(form->lbSignageModeMsg->text(), message(246));
    QCOMPARE(form->label_status_1->text(), message(246));
    QCOMPARE(form->label_status_1->styleSheet(), Red);
    // Neither refused set may have altered the setting the device holds.
    QCOMPARE(loaded.peer.channel.content(401, 0), QByteArray("true:-1:Hall:false"));
}

QTEST_MAIN(tst_DeviceSettingSignage)
#include "tst_devicesettingsignage.moc"
