/*
 * Checks two Wi-Fi dialogs and the validation of client settings. In one dialog radio buttons pick
 * a single mode (client, hotspot, off or cast); in the other, client and hotspot are switched by
 * separate check boxes. Tests fill a WifiSetting, pass it to setWifiSetting, work the widgets by
 * object name and read the outcome from the getters, the size and the result. Where focus or
 * password masking takes time, they wait for the window or poll instead of comparing at once.
 */
#include "core/messages.h"
#include "support/formtesting.h"
#include "dialogs/wificonnecttoindependentui.h"
#include "dialogs/wificonnecttoui.h"
#include "widgets/mylineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using __WiFiConnectTo::WifiField;
using __WiFiConnectTo::validateWifiClient;

// Lets the enum travel in a QVariant, which the test data column and QFETCH need. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(WifiField)

namespace {

// In each entry the first number is shown in the list, the second is the value that the setting's
// channel refers to and getChannel returns, and a third of 1 marks a 5 GHz channel.
QList<WifiChannel> channels()
{
    return {{1, 101, 0}, {6, 106, 0}, {36, 136, 1}};
}

// Common starting point: client mode with hotspot, fall-back and 802.1x on offer. Cast support,
// SSID and security stay at their defaults, and each test changes its own copy.
WiFiConnectToUI::WifiSetting clientSetting()
{
    WiFiConnectToUI::WifiSetting s;
    s.hotspotConfigurable = true;
    s.channels = channels();
    s.channel = 106;
    s.fallbackSupported = true;
    s.dot1xSupported = true;
    s.hotspotSupported = true;
    s.mode = WiFiConnectToUI::ClientMode;
    return s;
}

} // namespace

class tst_WiFiConnectTo : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void maskedPassword_data();
    void maskedPassword();
    void channelsAndChoices();
    void heights_data();
    void heights();
    void applyByChoice();
    void errorStaysUntilTheNextFocus();
    void independentHeights_data();
    void independentHeights();
    void independentHotspotNotConfigurable();
    void independentApply();
    void currentNetwork_data();
    void currentNetwork();
};

// Message 0 with field None means the input passes; otherwise the message is a catalogue number
// and the field is the one at fault. Security 0 is none, 1 is WPA and 2 is 802.1x.
void tst_WiFiConnectTo::validation_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<int>("security");
    QTest::addColumn<int>("message");
    QTest::addColumn<WifiField>("field");
    const QString e = QString::fromUtf8("\xc3\xa9"); // two UTF-8 bytes
    QTest::newRow("blank SSID") << "   " << "" << "" << 0 << 122 << WifiField::Ssid;
    // The accented letter takes two bytes, so with 28 letters the name is 30 bytes and passes, and
    // with 29 it is 31 and fails. Pure ASCII names may go up to 32, so the limit depends on the
    // content and counts bytes, not characters.
    QTest::newRow("non-ASCII 30 bytes") << e + QString(28, 'a') << "" << "" << 0 << 0 << WifiField::None;
    QTest::newRow("non-ASCII 31 bytes") << e + QString(29, 'a') << "" << "" << 0 << 123 << WifiField::Ssid;
    QTest::newRow("ASCII 32") << QString(32, 'a') << "" << "" << 0 << 0 << WifiField::None;
    QTest::newRow("ASCII 33") << QString(33, 'a') << "" << "" << 0 << 123 << WifiField::Ssid;
    QTest::newRow("password of 7") << "net" << "1234567" << "" << 1 << 124 << WifiField::Password;
    QTest::newRow("password of 8") << "net" << "12345678" << "" << 1 << 0 << WifiField::None;
    QTest::newRow("empty password") << "net" << "" << "" << 1 << 74 << WifiField::Password;
    // The identity is a single space, which counts as missing.
    QTest::newRow("802.1x without identity") << "net" << "12345678" << " " << 2 << 86 << WifiField::Identity;
    // Both password and identity are missing here; only the password is reported, so its check has
    // to come first.
    QTest::newRow("802.1x, password first") << "net" << "" << "" << 2 << 74 << WifiField::Password;
    QTest::newRow("none ignores the password") << "net" << "1" << "" << 0 << 0 << WifiField::None;
}

void tst_WiFiConnectTo::validation()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QString, identity);
    QFETCH(int, security);
    QFETCH(int, message);
    QFETCH(WifiField, field);
    const auto error = validateWifiClient(ssid, password, identity, security);
    QCOMPARE(error.message, message);
    QCOMPARE(error.field, field);
    // The minimum length has to be filled into this message, not left as a placeholder.
    if (message == 124)
        QVERIFY(error.text().contains(QLatin1String("8")));
}

void tst_WiFiConnectTo::maskedPassword_data()
{
    // Each step: keys typed (with "<" backspace, "|N" cursor to N, "[N,M]" select N..M, "^V" paste).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three typed") << QStringList{"abc"} << QString() << "abc";
    QTest::newRow("backspace") << QStringList{"abcd", "<"} << QString() << "abc";
    QTest::newRow("insert in the middle") << QStringList{"abcd", "|2", "XY"} << QString() << "abXYcd";
    // The selection from 1 to 4 covers "bcd", so typing Z over it leaves "aZef".
    QTest::newRow("replace a selection") << QStringList{"abcdef", "[1,4]", "Z"} << QString() << "aZef";
    // The pasted asterisks are real characters of the password and must not be taken for the mask
    // around them.
    QTest::newRow("paste into a filled field") << QStringList{"ab", "|1", "^V"} << "**P" << "a**Pb";
    // At this point the field shows "**", so the typed asterisk looks just like its neighbours;
    // the dialog has to tell it apart by its position.
    QTest::newRow("asterisk typed amid asterisks") << QStringList{"ab", "|1", "*"} << QString() << "a*b";
    QTest::newRow("clear") << QStringList{"abc", "[0,3]", "<"} << QString() << "";
}

// The field shows asterisks soon after an edit while the dialog keeps the real password, so each
// edit made on the masked text has to be carried over to the hidden one at the same position.
void tst_WiFiConnectTo::maskedPassword()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    WiFiConnectToUI dialog;
    dialog.setWifiSetting(clientSetting());
    // WPA brings up the password field, which has to be visible to take the focus.
    formChild<QComboBox>(dialog, "cbSecurity")->setCurrentIndex(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MyLineEdit *field = formChild<MyLineEdit>(dialog, "lePw");
    field->setFocus();
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);
    // The step is taken by reference because the first one is recognised by its address, not by
    // its text.
    for (const QString &step : steps) {
        // Every step after the first sees the field masked, as the user would.
        if (&step != &steps.first()) {
            // The mask has to be as long as the real password, and it replaces the typed text only
            // after a delay, hence the polling for up to two seconds.
            QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString(dialog.getPassword().size(), QLatin1Char('*')), 2000);
        }
        if (step == QLatin1String("<")) {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (step.startsWith(QLatin1Char('|'))) {
            field->setCursorPosition(step.mid(1).toInt());
        } else if (step.startsWith(QLatin1Char('['))) {
            // With the brackets cut off, "[1,4]" gives 1 and 4; setSelection wants a start and a
            // length, so it is called with 1 and 3.
            const QStringList range = step.mid(1, step.size() - 2).split(QLatin1Char(','));
            field->setSelection(range.at(0).toInt(), range.at(1).toInt() - range.at(0).toInt());
        } else if (step == QLatin1String("^V")) {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field, step);
        }
    }
    QCOMPARE(dialog.getPassword(), expected);
    // Only for a single step: in longer rows the characters from earlier steps have been masked by
    // now.
    if (!expected.isEmpty() && steps.size() == 1)
        QCOMPARE(field->text(), expected); // clear text right after typing
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString(expected.size(), QLatin1Char('*')), 2000);
    // Compared again after masking, since the asterisks put into the field must not overwrite the
    // stored password.
    QCOMPARE(dialog.getPassword(), expected);
}

void tst_WiFiConnectTo::channelsAndChoices()
{
    {
        WiFiConnectToUI dialog;
        auto s = clientSetting();
        s.channels.append({11, 106, 0}); // the same value again: the later entry wins
        dialog.setWifiSetting(s);
        QComboBox *list = formChild<QComboBox>(dialog, "cbChannel");
        QCOMPARE(list->count(), 4);
        // The third entry is {36, 136, 1}; its last number adds the band to the text.
        QCOMPARE(list->itemText(2), QStringLiteral("36 (5Ghz)"));
        QCOMPARE(list->currentIndex(), 3);
        QCOMPARE(dialog.getChannel(), 106);
        // Opening on the later duplicate is no change, because the channel value is still 106.
        QVERIFY(dialog.isHotspotConfigUnchanged());
        // None, WPA and 802.1x; without 802.1x support, as in the next block, only two remain.
        QCOMPARE(formChild<QComboBox>(dialog, "cbSecurity")->count(), 3);
    }
    {
        WiFiConnectToUI dialog;
        auto s = clientSetting();
        s.channels.clear();
        s.channel = 5;
        s.dot1xSupported = false;
        s.hotspotSupported = false;
        s.mode = WiFiConnectToUI::OffMode;
        dialog.setWifiSetting(s);
        // Children of a dialog that is not shown are never visible, so without this the visibility
        // checks below would pass for nothing.
        dialog.show();
        QVERIFY(formChild<QWidget>(dialog, "wgChannelBase")->isHidden());
        // With an empty list nothing can be selected, so the result is 0 and not the configured 5.
        QCOMPARE(dialog.getChannel(), 0);
        QVERIFY(!formChild<QRadioButton>(dialog, "radioBtn_H")->isVisible());
        QVERIFY(!formChild<QWidget>(dialog, "panelHotspot")->isVisible());
        // Mode 2 without a hotspot selects nothing.
        for (const char *name : {"radioBtn_W", "radioBtn_H", "radioBtn_WifiOff", "radioBtn_Miracast"})
            QVERIFY(!formChild<QRadioButton>(dialog, name)->isChecked());
        QCOMPARE(formChild<QComboBox>(dialog, "cbSecurity")->count(), 2);
        QVERIFY(!formChild<QRadioButton>(dialog, "radioBtn_Miracast")->isVisible());
    }
}

// In client mode each extra row costs 27: WPA adds the password (216 to 243) and 802.1x the
// identity as well (270). Without the fall-back row WPA is back at 216.
void tst_WiFiConnectTo::heights_data()
{
    QTest::addColumn<bool>("miracast");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("security");
    QTest::addColumn<int>("height");
    for (bool m : {false, true}) {
        // Offering cast adds 30 in whatever mode is chosen; client with WPA, for example, grows
        // from 243 to 273.
        const int x = m ? 30 : 0;
        const char *tag = m ? " with cast" : "";
        QTest::addRow("client, none%s", tag) << m << true << "radioBtn_W" << 0 << 216 + x;
        QTest::addRow("client, WPA%s", tag) << m << true << "radioBtn_W" << 1 << 243 + x;
        QTest::addRow("client, 802.1x%s", tag) << m << true << "radioBtn_W" << 2 << 270 + x;
        QTest::addRow("client, WPA, no fall-back%s", tag) << m << false << "radioBtn_W" << 1 << 216 + x;
        QTest::addRow("hotspot%s", tag) << m << true << "radioBtn_H" << 0 << 180 + x;
        QTest::addRow("off%s", tag) << m << true << "radioBtn_WifiOff" << 0 << 130 + x;
    }
    // Cast can only be chosen where it is supported, so there is no row without it. The height
    // equals that of "off" with the cast row, 130 + 30.
    QTest::newRow("cast") << true << true << "radioBtn_Miracast" << 0 << 160;
}

void tst_WiFiConnectTo::heights()
{
    QFETCH(bool, miracast);
    QFETCH(bool, fallback);
    QFETCH(QString, choice);
    QFETCH(int, security);
    QFETCH(int, height);
    WiFiConnectToUI dialog;
    auto s = clientSetting();
    s.miracastSupported = miracast;
    s.fallbackSupported = fallback;
    dialog.setWifiSetting(s);
    dialog.show();
    formChild<QRadioButton>(dialog, choice.toLatin1().constData())->click();
    if (choice == QLatin1String("radioBtn_W"))
        formChild<QComboBox>(dialog, "cbSecurity")->setCurrentIndex(security);
    // Read without running the event loop, so the dialog has to resize within the click or the
    // change of security.
    QCOMPARE(dialog.height(), height);
    QCOMPARE(dialog.width(), 280);
}

void tst_WiFiConnectTo::applyByChoice()
{
    // Hotspot, off and cast are accepted whatever the client fields hold.
    for (const char *choice : {"radioBtn_H", "radioBtn_WifiOff", "radioBtn_Miracast"}) {
        WiFiConnectToUI dialog;
        auto s = clientSetting();
        s.miracastSupported = true;
        dialog.setWifiSetting(s);
        // No SSID was given, which client mode would refuse, so acceptance shows that the client
        // checks are skipped.
        formChild<QRadioButton>(dialog, choice)->click();
        // click() needs an enabled button, not a visible one, so the dialog is never shown in this
        // loop.
        formChild<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Security "None" drops what was typed into the password and identity.
    WiFiConnectToUI dialog;
    dialog.setWifiSetting(clientSetting());
    dialog.show();
    QComboBox *security = formChild<QComboBox>(dialog, "cbSecurity");
    // 802.1x shows both the identity and the password, so both can be typed before the switch to
    // "None".
    security->setCurrentIndex(2);
    QTest::keyClicks(formChild<MyLineEdit>(dialog, "leSsid"), QStringLiteral("office"));
    QTest::keyClicks(formChild<MyLineEdit>(dialog, "leIdentity"), QStringLiteral("admin"));
    QTest::keyClicks(formChild<MyLineEdit>(dialog, "lePw"), QStringLiteral("secret12"));
    security->setCurrentIndex(0);
    formChild<QPushButton>(dialog, "btnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getWifiMode(), 0);
    // Only the password and identity are dropped; the SSID still belongs to an open network.
    QCOMPARE(dialog.getSsid(), QStringLiteral("office"));
    QVERIFY(dialog.getPassword().isEmpty());
    QVERIFY(dialog.getIdentity().isEmpty());
}

void tst_WiFiConnectTo::errorStaysUntilTheNextFocus()
{
    WiFiConnectToUI dialog;
    dialog.setWifiSetting(clientSetting());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QComboBox *security = formChild<QComboBox>(dialog, "cbSecurity");
    security->setCurrentIndex(1);
    MyLineEdit *ssid = formChild<MyLineEdit>(dialog, "leSsid");
    MyLineEdit *password = formChild<MyLineEdit>(dialog, "lePw");
    QTest::keyClicks(ssid, QStringLiteral("office"));
    // This is 243, client with WPA and the fall-back row, so 283 is expected while the error
    // shows.
    const int before = dialog.height();
    QPushButton *apply = formChild<QPushButton>(dialog, "btnOK");
    // Focus is put on the button first, so finding it on the password field later proves that the
    // refusal moved it there.
    apply->setFocus();
    apply->click();
    // Rejected is also the initial result; the visible label below is what proves the refusal.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QLabel *error = formChild<QLabel>(dialog, "lbErrMsg");
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), Messages::getInstance()->get(74));
    QVERIFY(password->hasFocus());
    QCOMPARE(dialog.height(), before + 40);
    // The next focus-in hides it.
    ssid->setFocus();
    // Polled, as the focus change may reach the field only once events are processed.
    QTRY_VERIFY(!error->isVisible());
    QCOMPARE(dialog.height(), before);
}

// The full height is 310 with a hotspot and 244 without. Identity and password take 27 each and
// the error 40, and whatever is not shown is subtracted: WPA without a hotspot gives 244 - 27 - 40
// = 177.
void tst_WiFiConnectTo::independentHeights_data()
{
    QTest::addColumn<bool>("hotspotSupported");
    QTest::addColumn<bool>("wifiOn");
    QTest::addColumn<int>("security");
    QTest::addColumn<int>("height");
    // With Wi-Fi off the height is the same as with security "None", 216.
    QTest::newRow("hotspot, wifi off") << true << false << 0 << 310 - 54 - 40;
    QTest::newRow("hotspot, none") << true << true << 0 << 310 - 54 - 40;
    QTest::newRow("hotspot, WPA") << true << true << 1 << 310 - 27 - 40;
    QTest::newRow("hotspot, 802.1x") << true << true << 2 << 310 - 40;
    QTest::newRow("no hotspot, WPA") << false << true << 1 << 244 - 27 - 40;
}

void tst_WiFiConnectTo::independentHeights()
{
    QFETCH(bool, hotspotSupported);
    QFETCH(bool, wifiOn);
    QFETCH(int, security);
    QFETCH(int, height);
    WiFiConnectToIndependentUI dialog;
    WiFiConnectToIndependentUI::WifiSetting s;
    s.hotspotConfigurable = true;
    s.channels = channels();
    s.dot1xSupported = true;
    s.hotspotSupported = hotspotSupported;
    s.wifiOn = wifiOn;
    s.hotspotOn = true;
    dialog.setWifiSetting(s);
    dialog.show();
    formChild<QComboBox>(dialog, "cbSecurity")->setCurrentIndex(security);
    QCOMPARE(dialog.height(), height);
    // The setting says the hotspot is on in each row, but where it is not supported it has to read
    // as off.
    QCOMPARE(dialog.isHotspotOn(), hotspotSupported);
    // An error adds its 40 back.
    if (wifiOn && security > 0) {
        // No SSID was given, so Apply is refused and the error appears.
        formChild<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.height(), height + 40);
    }
}

// hotspotConfigurable is not set here. The bridge then shows as unticked and disabled although the
// setting enables it, and the channel list is locked, but the hotspot itself still counts as on.
void tst_WiFiConnectTo::independentHotspotNotConfigurable()
{
    WiFiConnectToIndependentUI dialog;
    WiFiConnectToIndependentUI::WifiSetting s;
    s.channels = channels();
    s.bridgeEnabled = true;
    s.hotspotSupported = true;
    s.hotspotOn = true;
    dialog.setWifiSetting(s);
    dialog.show();
    QVERIFY(!formChild<QCheckBox>(dialog, "cbEthHotspotBridge")->isChecked());
    QVERIFY(!formChild<QCheckBox>(dialog, "cbEthHotspotBridge")->isEnabled());
    QVERIFY(!formChild<QComboBox>(dialog, "cbChannel")->isEnabled());
    QVERIFY(!formChild<QWidget>(dialog, "panelHotspot")->isVisible());
    QVERIFY(dialog.isHotspotOn());
}

void tst_WiFiConnectTo::independentApply()
{
    WiFiConnectToIndependentUI dialog;
    WiFiConnectToIndependentUI::WifiSetting s;
    s.hotspotSupported = true;
    dialog.setWifiSetting(s);
    dialog.show();
    formChild<QPushButton>(dialog, "btnOK")->click(); // Wi-Fi off: accepted with an empty SSID
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    WiFiConnectToIndependentUI both;
    // The setting from the first half is reused, so hotspot support carries over.
    s.hotspotConfigurable = true;
    s.hotspotOn = true;
    both.setWifiSetting(s);
    both.show();
    // Switching Wi-Fi on starts with security "None", so the password stays hidden and an SSID
    // alone is enough for Apply.
    formChild<QCheckBox>(both, "cbWifiOn")->click();
    QCOMPARE(formChild<QComboBox>(both, "cbSecurity")->currentIndex(), 0);
    QVERIFY(!formChild<MyLineEdit>(both, "lePw")->isVisible());
    QTest::keyClicks(formChild<MyLineEdit>(both, "leSsid"), QStringLiteral("lab"));
    formChild<QPushButton>(both, "btnOK")->click();
    QCOMPARE(both.result(), int(QDialog::Accepted));
    QVERIFY(both.isWifiOn() && both.isHotspotOn());
    QCOMPARE(both.getSsid(), QStringLiteral("lab"));
}

// Both dialogs open on the security of the network the device is on, and tell an Apply that
// leaves that network as it was from one that changes it; a changed secured network needs its
// password, which no device reports.
void tst_WiFiConnectTo::currentNetwork_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("one mode, unedited") << false << "" << true << true;
    QTest::newRow("one mode, only the fall-back: the password is asked") << false << "fallback" << false << false;
    // The SSID and security are the same, but a typed password already counts as a change.
    QTest::newRow("one mode, the password typed again") << false << "password" << true << false;
    QTest::newRow("apart, unedited") << true << "" << true << true;
    // The hotspot is separate from the client here, so switching it off leaves the client
    // unchanged and no password is asked.
    QTest::newRow("apart, only the hotspot off") << true << "hotspot" << true << true;
    // The typed text is added to the present name, making "office-5g".
    QTest::newRow("apart, another network without password") << true << "ssid" << false << false;
}

void tst_WiFiConnectTo::currentNetwork()
{
    QFETCH(bool, independent);
    QFETCH(QString, edit);
    // Owns the dialog in either branch; the typed pointers below serve only to pass the matching
    // setting.
    std::unique_ptr<QDialog> made;
    if (independent) {
        auto *dialog = new WiFiConnectToIndependentUI;
        made.reset(dialog);
        WiFiConnectToIndependentUI::WifiSetting s;
        s.hotspotSupported = true;
        s.hotspotOn = true;
        s.wifiOn = true;
        s.ssid = QStringLiteral("office");
        s.security = 1;
        dialog->setWifiSetting(s);
    } else {
        auto *dialog = new WiFiConnectToUI;
        made.reset(dialog);
        WiFiConnectToUI::WifiSetting s = clientSetting();
        // Starts enabled, so the click in the "fallback" row switches it off.
        s.fallbackEnabled = true;
        s.ssid = QStringLiteral("office");
        s.security = 1;
        dialog->setWifiSetting(s);
    }
    QDialog &dialog = *made;
    dialog.show();
    QCOMPARE(formChild<QComboBox>(dialog, "cbSecurity")->currentIndex(), 1);
    QVERIFY(formChild<MyLineEdit>(dialog, "lePw")->isVisible());
    if (edit == QLatin1String("fallback"))
        formChild<QCheckBox>(dialog, "cbIfWifiFail")->click();
    else if (edit == QLatin1String("hotspot"))
        formChild<QCheckBox>(dialog, "cbHotspotOn")->click();
    else if (edit == QLatin1String("password"))
        QTest::keyClicks(formChild<MyLineEdit>(dialog, "lePw"), QStringLiteral("secret12"));
    else if (edit == QLatin1String("ssid"))
        QTest::keyClicks(formChild<MyLineEdit>(dialog, "leSsid"), QStringLiteral("-5g"));
    formChild<QPushButton>(dialog, "btnOK")->click();
    // QTEST compares with the named column of the row, which is why "accepted" and "unchanged" are
    // not fetched above.
    QTEST(dialog.result() == QDialog::Accepted, "accepted");
    // A refusal here has to be about the empty password and nothing else.
    if (dialog.result() != QDialog::Accepted)
        QCOMPARE(formChild<QLabel>(dialog, "lbErrMsg")->text(), Messages::getInstance()->get(74));
    // The flag that chose the type created above also chooses the cast, so the two have to stay in
    // step.
    const bool unchanged = independent ? static_cast<WiFiConnectToIndependentUI &>(dialog).isClientConfigUnchanged()
                                       : static_cast<WiFiConnectToUI &>(dialog).isClientConfigUnchanged();
    QTEST(unchanged, "unchanged");
    // No row edits the security, so both dialogs still report WPA through their common base,
    // whether Apply was accepted or refused.
    QCOMPARE(static_cast<__WiFiConnectTo::WifiDialogBase &>(dialog).getSecurity(), 1);

    // Choosing the client again keeps that security; a security the list lacks shows "None".
    if (!independent) {
        formChild<QRadioButton>(dialog, "radioBtn_H")->click();
        formChild<QRadioButton>(dialog, "radioBtn_W")->click();
        QCOMPARE(formChild<QComboBox>(dialog, "cbSecurity")->currentIndex(), 1);
        WiFiConnectToUI plain;
        WiFiConnectToUI::WifiSetting s = clientSetting();
        // Without 802.1x the list holds only indexes 0 and 1, so the stored security 2 has no
        // entry to select.
        s.dot1xSupported = false;
        s.ssid = QStringLiteral("office");
        s.security = 2;
        plain.setWifiSetting(s);
        QCOMPARE(formChild<QComboBox>(plain, "cbSecurity")->currentIndex(), 0);
    }
}

QTEST_MAIN(tst_WiFiConnectTo)
#include "tst_wificonnectto.moc"
