/*
 * Checks the path from a request for password access to the password dialog and back to the
 * device's access state. The prompts block while they are open, so a ModalCloser set up beforehand
 * answers the modal windows and records which ones it saw. One test prompts for a group of
 * devices, the other for a single device through its auth delegate, including a prompt that is
 * closed from outside. The prompter is installed once for the whole program.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "devicemanager/deviceauthdelegate.h"
#include "dialogs/inputpassword.h"
#include "dialogs/inputpasswordprompter.h"
#include "mainwindow/support/modalcloser.h"
#include "support/peerdevice.h"
#include "support/socketthreadsettle.h"
#include "widgets/mylineedit.h"

namespace {

const QString Password = QStringLiteral("Secret 12");

// Types into the password dialog and presses the button; closes any warning box.
std::function<void(QWidget *)> answerPrompt(const QString &typed, const QString &button, QStringList *titles)
{
    // The text and the button name are copied, but titles is a plain pointer, so the list must
    // outlive the closer that holds this function.
    return [typed, button, titles](QWidget *modal) {
        auto *dialog = qobject_cast<InputPassword *>(modal);
        // A wrong password brings up a message box after the dialog. Closing it lets the blocked
        // prompt return; its title is not recorded.
        if (!dialog) {
            modal->close();
            return;
        }
        titles->append(dialog->windowTitle());
        QTest::keyClicks(dialog->findChild<MyLineEdit *>(QStringLiteral("pinInput")), typed);
        dialog->findChild<QPushButton *>(button)->click();
    };
}

} // namespace

// The device manager's password prompts, shown as the password dialog, against a simulated
// device whose settings password is set.
class tst_InputPasswordPrompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        installInputPasswordPrompter();
    }
    void cleanupTestCase()
    {
        DevicePasswordPrompter::install(nullptr);
        QVERIFY(settleSocketThreads());
    }

    void groupPromptGrantsOnTheRightPassword_data();
    void groupPromptGrantsOnTheRightPassword();
    void devicePromptGrantsAndClosesFromOutside();
};

void tst_InputPasswordPrompter::groupPromptGrantsOnTheRightPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("granted");
    // The class names of the modal windows in the order they open. A wrong password adds a
    // QMessageBox after the InputPassword.
    QTest::addColumn<QStringList>("seen");

    const QStringList prompt{QStringLiteral("InputPassword")};
    QTest::newRow("right password") << Password << "btnOK" << true << prompt;
    QTest::newRow("wrong password: a warning, no access")
        << "Secret 13" << "btnOK" << false << (prompt + QStringList{QStringLiteral("QMessageBox")});
    // The right password is typed here too, so the row shows that Cancel discards it.
    QTest::newRow("cancelled") << Password << "btnCancel" << false << prompt;
}

void tst_InputPasswordPrompter::groupPromptGrantsOnTheRightPassword()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(bool, granted);
    QFETCH(QStringList, seen);

    PeerDevice fixture;
    QVERIFY(fixture.start(QStringLiteral("2.6.1"), Password));
    // start() has already verified that the device knows the password. Knowing it does not grant
    // access, so the prompt starts from a refused state.
    QVERIFY(!fixture.device->isPasswordAccessGranted());

    QStringList titles;
    QString entered;
    // Must exist before the next call, which returns only after the dialog has been answered.
    ModalCloser closer(answerPrompt(typed, button, &titles));
    QCOMPARE(promptDevicesPassword(QStringLiteral("Room"), {fixture.device}, &entered), granted);

    QCOMPARE(closer.seen, seen);
    QVERIFY(!closer.timedOut);
    // One title means one password dialog: a wrong password ends the prompt and does not ask
    // again.
    QCOMPARE(titles.size(), 1);
    QVERIFY2(titles.first().endsWith(QStringLiteral(" : Room (1)")), qPrintable(titles.first()));
    // "Keep" is checked at start, so a match grants access beyond the next operation.
    QCOMPARE(fixture.device->isPasswordAccessGranted(), granted);
    if (granted)
        QCOMPARE(entered, Password);
}

void tst_InputPasswordPrompter::devicePromptGrantsAndClosesFromOutside()
{
    PeerDevice fixture;
    QVERIFY(fixture.start(QStringLiteral("2.6.1"), Password));
    Device *device = fixture.device;
    // Replaces the test manager's prepared answers with the program's delegate, so that a request
    // opens the real dialog.
    device->setAuthDelegate(new _DeviceAuthDelegate);

    {
        // The block ends this closer before the second one is made; otherwise it would type the
        // password into the second prompt as well.
        QStringList titles;
        ModalCloser closer(answerPrompt(Password, QStringLiteral("btnOK"), &titles));
        const Device::AuthResultEx result = Device::requestSettingsAccess(device, Device::e_BindToNextOperation);
        QCOMPARE(result.status, 0);
        QCOMPARE(titles, QStringList{device->getInfo(Device::DeviceInfo::e_Device_ID) + QStringLiteral(" [")
                                     + fixture.peer.address().toString() + QLatin1Char(']')});
        QVERIFY(device->isPasswordAccessGranted());
    }

    // Clearing the password while a prompt is open closes it through its slot, as refused.
    device->clearPassword();
    ModalCloser closer([device](QWidget *modal) {
        if (qobject_cast<InputPassword *>(modal))
            device->clearPassword();
    });
    const Device::AuthResultEx result = Device::requestSettingsAccess(device, Device::e_BindToNextOperation);
    QVERIFY(!closer.timedOut);
    QCOMPARE(closer.seen, QStringList{QStringLiteral("InputPassword")});
    // Status 0 means granted, as in the first request; a prompt closed from outside has to give
    // another value.
    QVERIFY(result.status != 0);
    QVERIFY(!device->isPasswordAccessGranted());
}

QTEST_MAIN(tst_InputPasswordPrompter)
#include "tst_inputpasswordprompter.moc"
