/*
 * Drives the password dialog through its form widgets: initMode picks the texts, limits and rules,
 * the fields are filled by object name, OK is clicked, and the outcome is read from the result,
 * the getters or the error label. Kind 0 is the settings protection, 1 the screen-lock password
 * and 2 the screen lock itself. The data functions feed rows to the test of the same name, and the
 * remaining tests cover the height, typed input and forced closing. Each row gets a fresh dialog,
 * so no state passes from one to the next.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/setsettingsprotection.h"
#include "support/formtesting.h"
#include "widgets/mylineedit.h"

namespace {

// Device types by their password rules: the long rule, the short rule alone, and the short rule
// with numeric screen-lock passwords.
constexpr int LongRuleType = 1;
constexpr int ShortRuleType = 5;
constexpr int NumericType = 12;

// The dialog's height once the deferred adjustment has run.
int settledHeight(SetSettingsProtection &dialog)
{
    // The dialog resizes from the event loop, not inside the click that causes it, so without this
    // call the old height would be read.
    QCoreApplication::processEvents();
    return dialog.height();
}

} // namespace

class tst_SetSettingsProtection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
    void textsByKind_data();
    void textsByKind();
    void heightFollowsWhatIsShown();
    void screenLockPasswordTakesDigitsOnly();
    void forceQuitClosesOnlyItsKind();
};

// A row with an empty error expects acceptance and compares what the dialog returns; a row with an
// error expects the dialog to stay open, and its last column is not looked at.
void tst_SetSettingsProtection::rules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmed");
    // Empty when the dialog accepts.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("returned");

    const QString empty = catalogueText(74);
    // Two catalogue messages joined by one space; the label has to show both, in this order.
    const QString mismatch = catalogueText(54) + QLatin1Char(' ') + catalogueText(125);
    QTest::newRow("protection: empty") << 0 << LongRuleType << true << "" << "" << empty << "";
    QTest::newRow("protection: confirmation empty") << 0 << LongRuleType << true << "Abcdefg1" << "" << empty << "";
    // Three spaces must give the message for no input, so emptiness is judged on the trimmed text,
    // before the length rule sees three characters.
    QTest::newRow("protection: spaces only are empty") << 0 << LongRuleType << true << "   " << "   " << empty << "";
    QTest::newRow("protection: mismatch") << 0 << LongRuleType << true << "Abcdefg1" << "Abcdefg2" << mismatch << "";
    QTest::newRow("protection: too short for the long rule")
        << 0 << LongRuleType << true << "Abc1" << "Abc1" << catalogueText(73) << "";
    // Three letters are refused and four accepted in the next row, which pins the short rule's
    // minimum at 4.
    QTest::newRow("protection: too short for the short rule")
        << 0 << ShortRuleType << true << "abc" << "abc" << catalogueText(230) << "";
    QTest::newRow("protection: short rule takes four letters") << 0 << ShortRuleType << true << "abcd" << "abcd" << "" << "abcd";
    // The two texts differ as typed, but both trim to "Abcdefg1", so they match and the trimmed
    // form is returned.
    QTest::newRow("protection: valid, returned as checked without the spaces")
        << 0 << LongRuleType << true << " Abcdefg1" << "Abcdefg1 " << "" << "Abcdefg1";
    // Even a valid, matching pair comes back as an empty password when protection is switched off.
    QTest::newRow("protection off ignores what the fields hold")
        << 0 << LongRuleType << false << "Abcdefg1" << "Abcdefg1" << "" << "";
    // The minimum of 4 is filled into the message. With the field's limit of 4 on a numeric type,
    // only four-digit passwords get through.
    QTest::newRow("screen-lock password: three digits on a numeric type")
        << 1 << NumericType << true << "123" << "123" << catalogueText(124).arg(4) << "";
    QTest::newRow("screen-lock password: four digits on a numeric type") << 1 << NumericType << true << "1234" << "1234" << "" << "1234";
    QTest::newRow("screen-lock password: mismatch") << 1 << NumericType << true << "1234" << "1235" << mismatch << "";
    QTest::newRow("screen-lock password: empty") << 1 << NumericType << true << "" << "" << empty << "";
    QTest::newRow("screen-lock password: other types take any length") << 1 << LongRuleType << true << "12" << "12" << "" << "12";
    // The fields do not even match here, yet removal is accepted because neither is checked.
    QTest::newRow("screen-lock password removed ignores the fields")
        << 1 << NumericType << false << "12" << "34" << "" << "";
    QTest::newRow("screen lock: lock accepts at once") << 2 << NumericType << true << "" << "" << "" << "";
    QTest::newRow("screen lock: unlock accepts at once") << 2 << NumericType << false << "" << "" << "" << "";
}

void tst_SetSettingsProtection::rules()
{
    QFETCH(int, kind);
    QFETCH(int, deviceType);
    QFETCH(bool, enable);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmed);
    QFETCH(QString, error);
    QFETCH(QString, returned);

    SetSettingsProtection dialog;
    dialog.initMode(enable, deviceType, kind);
    dialog.show();
    formChild<MyLineEdit>(dialog, "leNewPassword")->setText(newPassword);
    formChild<MyLineEdit>(dialog, "leConfirmPassword")->setText(confirmed);
    QTest::mouseClick(formChild<QPushButton>(dialog, "btnOK"), Qt::LeftButton);

    QLabel *label = formChild<QLabel>(dialog, "lbErrMsg");
    if (error.isEmpty()) {
        // A new dialog's result is already Rejected, so Accepted can only come from the click.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.getConfirmedPassword(), returned);
        QCOMPARE(dialog.isProtectionEnabled(), enable);
        return;
    }
    // Staying open is the sign of a refusal; the result would prove nothing, since Rejected is
    // also its initial value.
    QVERIFY(dialog.isVisible());
    QCOMPARE(label->text(), error);
    QVERIFY(!label->isHidden());
    // What was typed stays for the user to correct.
    QCOMPARE(formChild<MyLineEdit>(dialog, "leNewPassword")->text(), newPassword);
    QCOMPARE(formChild<MyLineEdit>(dialog, "leConfirmPassword")->text(), confirmed);
}

void tst_SetSettingsProtection::textsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("maxLength");

    const QString lock = catalogueText(327) + QStringLiteral(" - ");
    QTest::newRow("settings protection") << 0 << "Settings Protection" << catalogueText(130) << catalogueText(131) << 12;
    QTest::newRow("screen-lock password") << 1 << lock + catalogueText(7) << catalogueText(37) << catalogueText(133) << 4;
    QTest::newRow("screen lock") << 2 << lock + catalogueText(331) << catalogueText(284) << catalogueText(326) << 12;
}

void tst_SetSettingsProtection::textsByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, maxLength);

    SetSettingsProtection dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Checked before initMode, so the error label has to be hidden by the constructor already.
    QVERIFY(formChild<QLabel>(dialog, "lbErrMsg")->isHidden());
    dialog.initMode(false, NumericType, kind);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(formChild<QRadioButton>(dialog, "rbSettingsProtectionDisable")->text(), first);
    QCOMPARE(formChild<QRadioButton>(dialog, "rbSettingsProtectionEnable")->text(), second);
    // Only the screen-lock password on a numeric type is cut to 4 characters; the other kinds keep
    // 12 even though the type is numeric here too.
    QCOMPARE(formChild<MyLineEdit>(dialog, "leConfirmPassword")->maxLength(), maxLength);
}

// The expected heights are 100 with the choices alone, 155 with the password fields and 205 when
// an error is added.
void tst_SetSettingsProtection::heightFollowsWhatIsShown()
{
    SetSettingsProtection dialog;
    dialog.initMode(true, LongRuleType, 0);
    dialog.show();
    QCOMPARE(settledHeight(dialog), 155);

    // Both fields are still empty, so OK is refused and the error adds 50.
    QTest::mouseClick(formChild<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    QCOMPARE(settledHeight(dialog), 205);

    auto *off = formChild<QRadioButton>(dialog, "rbSettingsProtectionDisable");
    auto *on = formChild<QRadioButton>(dialog, "rbSettingsProtectionEnable");
    // Switching off hides the error together with the fields, so the height drops from 205
    // straight to 100, not to 155.
    off->click();
    QVERIFY(off->isChecked());
    QCOMPARE(settledHeight(dialog), 100);
    // The refusal comes back with its fields.
    on->click();
    QCOMPARE(settledHeight(dialog), 205);

    // The screen lock has no password, so going to the other choice and back must not bring the
    // fields up.
    SetSettingsProtection screenLock;
    screenLock.initMode(true, NumericType, 2);
    screenLock.show();
    QCOMPARE(settledHeight(screenLock), 100);
    formChild<QRadioButton>(screenLock, "rbSettingsProtectionDisable")->click();
    formChild<QRadioButton>(screenLock, "rbSettingsProtectionEnable")->click();
    QCOMPARE(settledHeight(screenLock), 100);
    QVERIFY(formChild<QWidget>(screenLock, "wgSettingsProtectionVal")->isHidden());
}

void tst_SetSettingsProtection::screenLockPasswordTakesDigitsOnly()
{
    SetSettingsProtection dialog;
    dialog.initMode(true, NumericType, 1);
    dialog.show();
    auto *edit = formChild<MyLineEdit>(dialog, "leNewPassword");
    // The letter, the space and the accented character are dropped, leaving 123456, and the limit
    // of 4 cuts that to 1234.
    typeText(edit, QStringLiteral("1a 2\u00e93456"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
}

void tst_SetSettingsProtection::forceQuitClosesOnlyItsKind()
{
    SetSettingsProtection dialog;
    dialog.initMode(true, LongRuleType, 1);
    dialog.show();
    // Set to Accepted first, so the Rejected left by the forced closing is seen as a change.
    dialog.setResult(QDialog::Accepted);
    // The dialog was opened as kind 1, so requests for kinds 0 and 2 must leave it open.
    dialog.slot_forceQuit(0);
    dialog.slot_forceQuit(2);
    QVERIFY(dialog.isVisible());
    dialog.slot_forceQuit(1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_SetSettingsProtection)
#include "tst_setsettingsprotection.moc"
