/*
 * Checks a dialog that takes an old password, a new one and its confirmation, and either accepts
 * or stays open with an error. The tests fill the three fields, click btnOK and compare the
 * result, the error text and the height, which grows while the error shows. A separate test covers
 * which typed characters the fields keep in each validator mode.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/setpassword.h"
#include "support/formtesting.h"
#include "widgets/mylineedit.h"

namespace {

// Index 0 is the old password, 1 the new one and 2 its confirmation.
MyLineEdit *field(SetPassword &dialog, int index)
{
    return dialog.findChild<MyLineEdit *>(QStringLiteral("pinCode_line%1").arg(index));
}

QLabel *errorLabel(SetPassword &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("errMsg"));
}

void clickSet(SetPassword &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
}

} // namespace

class tst_SetPassword : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
    void refusalClearsNewFieldsAndFocusShrinksBack();
    void restrictedCharacters_data();
    void restrictedCharacters();
};

void tst_SetPassword::rules_data()
{
    QTest::addColumn<bool>("showOld");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmed");
    // Empty when the dialog accepts.
    QTest::addColumn<QString>("error");

    const QString empty = catalogueText(74);
    const QString rule = catalogueText(73);
    // The mismatch error is two catalogue texts joined by a space.
    const QString mismatch = catalogueText(54) + QLatin1Char(' ') + catalogueText(125);
    // Empty fields are reported as such and not as a breach of the password rule.
    QTest::newRow("all empty") << true << "" << "" << "" << empty;
    QTest::newRow("old empty") << true << "" << "Abcdefg1" << "Abcdefg1" << empty;
    QTest::newRow("confirm empty") << true << "Oldpass1" << "Abcdefg1" << "" << empty;
    QTest::newRow("old breaks the rule") << true << "oldpass" << "Abcdefg1" << "Abcdefg1" << rule;
    QTest::newRow("eight lower-case letters") << true << "Oldpass1" << "abcdefgh" << "abcdefgh" << rule;
    // Upper case, lower case and a digit are present, but seven characters are too few; "Abcdefg1"
    // with eight passes.
    QTest::newRow("seven characters of the mix") << true << "Oldpass1" << "Abcdef1" << "Abcdef1" << rule;
    QTest::newRow("mismatch, case counts") << true << "Oldpass1" << "Abcdefg1" << "abcdefg1" << mismatch;
    QTest::newRow("valid mix") << true << "Oldpass1" << "Abcdefg1" << "Abcdefg1" << "";
    // Trimming the trailing space would make the two fields equal and the dialog would accept.
    QTest::newRow("spaces are kept, not trimmed") << true << "Oldpass1" << "Abcdefg1 " << "Abcdefg1" << mismatch;
    // "x" is too short for the rule, yet it does not matter while the field is hidden.
    // getOldPassword() still returns it.
    QTest::newRow("without the old field its text is ignored") << false << "x" << "Abcdefg1" << "Abcdefg1" << "";
    QTest::newRow("without the old field, still the rule") << false << "" << "abcdefgh" << "abcdefgh" << rule;
}

void tst_SetPassword::rules()
{
    QFETCH(bool, showOld);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmed);
    QFETCH(QString, error);

    SetPassword dialog(nullptr, showOld);
    dialog.show();
    // Taken before the click, as the base for the 20 pixels that the error adds.
    const int height = dialog.height();
    QCOMPARE(height, showOld ? 150 : 120);
    QCOMPARE(dialog.width(), 300);
    QCOMPARE(field(dialog, 0)->isHidden(), !showOld);
    field(dialog, 0)->setText(oldPassword);
    field(dialog, 1)->setText(newPassword);
    field(dialog, 2)->setText(confirmed);

    clickSet(dialog);

    if (error.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Accepting hides the dialog, and both passwords can still be read from it afterwards.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.getNewPassword(), newPassword);
        QCOMPARE(dialog.getOldPassword(), oldPassword);
        return;
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(errorLabel(dialog)->text(), error);
    QVERIFY(!errorLabel(dialog)->isHidden());
    QCOMPARE(dialog.height(), height + 20);
    // A refusal leaves the old password in place, so it need not be typed again.
    QCOMPARE(field(dialog, 0)->text(), oldPassword);
}

void tst_SetPassword::refusalClearsNewFieldsAndFocusShrinksBack()
{
    SetPassword dialog(nullptr, true);
    dialog.show();
    // Focus changes reach a widget only in an active window, and the shrinking checked below
    // depends on one.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(field(dialog, 0), QStringLiteral("Oldpass1"));
    QTest::keyClicks(field(dialog, 1), QStringLiteral("Abcdefg1"));
    QTest::keyClicks(field(dialog, 2), QStringLiteral("Abcdefg2"));

    clickSet(dialog);
    // 150 for the dialog with the old field plus 20 for the error.
    QCOMPARE(dialog.height(), 170);
    QVERIFY(field(dialog, 1)->text().isEmpty());
    QVERIFY(field(dialog, 2)->text().isEmpty());
    QCOMPARE(field(dialog, 0)->text(), QStringLiteral("Oldpass1"));

    // Clicking into a field hides the error and takes back its 20 pixels. The height is polled, as
    // the resize need not be done when the click returns.
    QTest::mouseClick(field(dialog, 0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.height(), 150, 2000);
    QVERIFY(errorLabel(dialog)->isHidden());
    QCOMPARE(field(dialog, 0)->text(), QStringLiteral("Oldpass1"));
}

void tst_SetPassword::restrictedCharacters_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("mode 1 keeps letters, digits, dot, dash, underscore")
        << 1 << "aZ0.-_" << "aZ0.-_";
    QTest::newRow("mode 1 drops a space") << 1 << "ab cd" << "abcd";
    QTest::newRow("mode 1 drops non-ASCII letters") << 1 << QString::fromUtf8("aéßz") << "az";
    // Characters are judged one by one: the three symbols vanish and the letters around them stay,
    // giving "ab".
    QTest::newRow("mode 1 drops other symbols") << 1 << "a!@#b" << "ab";
    QTest::newRow("mode 0 takes anything") << 0 << QString::fromUtf8("a é!") << QString::fromUtf8("a é!");
}

void tst_SetPassword::restrictedCharacters()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    SetPassword dialog(nullptr, true);
    // Mode 0 after 1 must lift the restriction again.
    dialog.setValidatorMode(1);
    dialog.setValidatorMode(mode);
    // An unknown mode must change nothing: the fields keep the mode of the call before, whether
    // restricted or free.
    dialog.setValidatorMode(7);
    dialog.show();
    // The mode applies to the old password and the confirmation as well as to the new one.
    for (int index = 0; index < 3; ++index) {
        typeText(field(dialog, index), typed);
        QCOMPARE(field(dialog, index)->text(), kept);
    }
}

QTEST_MAIN(tst_SetPassword)
#include "tst_setpassword.moc"
