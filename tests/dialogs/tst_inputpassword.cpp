/*
 * Exercises the password dialog on its own, without a device: what it accepts, how it reports an
 * empty input and the ways it can be closed. The tests press its real controls and read the
 * result, the password and the error label afterwards. One test runs the dialog modally, as it has
 * to be ended from inside its own event loop.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/inputpassword.h"
#include "support/formtesting.h"
#include "widgets/mylineedit.h"

class tst_InputPassword : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void confirm_data();
    void confirm();
    void refusalHidesOnFocusIn();
    void forceQuitByNameEndsExecRejected();
    void cancelAndKeep();
};

void tst_InputPassword::confirm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty is refused") << "" << false;
    QTest::newRow("spaces only are a password") << "   " << true;
    QTest::newRow("taken as typed, spaces kept") << " pw 1 " << true;
    // Sixteen letters are typed and the field keeps the first twelve, "abcdefghijkl".
    QTest::newRow("twelve characters at most") << "abcdefghijklmnop" << true;
}

void tst_InputPassword::confirm()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    InputPassword dialog;
    dialog.show();
    QTest::keyClicks(formChild<MyLineEdit>(dialog, "pinInput"), typed);
    QTest::mouseClick(formChild<QPushButton>(dialog, "btnOK"), Qt::LeftButton);

    QLabel *error = formChild<QLabel>(dialog, "errMsg");
    QCOMPARE(dialog.isVisible(), !accepted);
    // A refused input leaves the dialog open. Its result is then still the initial 0, which equals
    // Rejected, so the visibility check above is what tells refusal from cancelling.
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // isHidden() reports the label's own state. isVisible() would be false after acceptance in
    // either case, because the dialog around it is closed.
    QCOMPARE(error->isHidden(), accepted);
    if (accepted)
        QCOMPARE(dialog.getPassword(), typed.left(12));
    else
        QCOMPARE(error->text(), QStringLiteral("Passwords can't be empty. Try again?"));
}

void tst_InputPassword::refusalHidesOnFocusIn()
{
    InputPassword dialog;
    dialog.show();
    // Focus events reach a widget only in an active window, and the label is hidden by such an
    // event.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(formChild<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    QLabel *error = formChild<QLabel>(dialog, "errMsg");
    QVERIFY(!error->isHidden());

    QTest::mouseClick(formChild<MyLineEdit>(dialog, "pinInput"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(error->isHidden(), 2000);
    QVERIFY(dialog.isVisible());
}

void tst_InputPassword::forceQuitByNameEndsExecRejected()
{
    InputPassword dialog;
    // The device manager knows the dialog only as a QObject with a slot of this name.
    QTimer::singleShot(0, &dialog, [&dialog] {
        formChild<MyLineEdit>(dialog, "pinInput")->setText(QStringLiteral("typed"));
        // Queued, so the slot runs after this lambda has returned and from the loop that exec()
        // runs.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "slot_forceQuit", Qt::QueuedConnection));
    });
    QTimer guard;
    guard.setSingleShot(true);
    // Keeps the test from hanging: if the slot does not end exec(), the guard accepts the dialog
    // after five seconds. The result is then Accepted and the timer no longer active, so both
    // checks below fail.
    connect(&guard, &QTimer::timeout, &dialog, &QDialog::accept);
    guard.start(5000);

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(guard.isActive());
}

void tst_InputPassword::cancelAndKeep()
{
    InputPassword dialog;
    QVERIFY(dialog.isKeepChecked());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.show();
    formChild<QCheckBox>(dialog, "cbCache")->click();
    QVERIFY(!dialog.isKeepChecked());
    QTest::keyClicks(formChild<MyLineEdit>(dialog, "pinInput"), QStringLiteral("pw"));
    QTest::mouseClick(formChild<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_InputPassword)
#include "tst_inputpassword.moc"
