/*
 * Plugs password dialogs and message boxes into the device manager through its install()
 * functions. Each prompt wraps one InputPassword dialog in a QPointer, which turns null when the
 * main window deletes the dialog as its child. From then on the prompt answers with an empty
 * password, an unchecked box and a null object.
 */
#include "dialogs/inputpasswordprompter.h"

#include <QMessageBox>
#include <QPointer>

#include "dialogs/inputpassword.h"
#include "mainwindow/customwindow.h"

namespace {

class InputPasswordPrompt final : public DevicePasswordPrompter::Prompt
{
public:
    explicit InputPasswordPrompt(const QString &title)
        : _dialog(new InputPassword(CustomWindow::instance()))
    {
        _dialog->setWindowTitle(title);
    }
    // Once the main window has destroyed the dialog, data() is null and the delete does nothing.
    ~InputPasswordPrompt() override { delete _dialog.data(); }
    Q_DISABLE_COPY_MOVE(InputPasswordPrompt)

    // The main window may take its children with it while the dialog runs.
    bool exec() override { return _dialog && _dialog->exec() == QDialog::Accepted && _dialog; }
    QString getPassword() const override { return _dialog ? _dialog->getPassword() : QString(); }
    bool isKeepChecked() const override { return _dialog && _dialog->isKeepChecked(); }
    QObject *object() override { return _dialog.data(); }

private:
    QPointer<InputPassword> _dialog;
};

} // namespace

DevicePasswordPrompter::Prompt *InputPasswordPrompter::createPasswordPrompt(const QString &title)
{
    return new InputPasswordPrompt(title);
}

void InputPasswordPrompter::showWarning(const QString &title, const QString &text)
{
    QMessageBox::warning(CustomWindow::instance(), title, text);
}

void ManagerMessageBox::showMessage(int icon, const QString &title, const QString &text, const QString &button)
{
    // An icon value other than e_Warning is shown as information.
    QMessageBox box(icon == e_Warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::NoButton,
                    CustomWindow::instance());
    box.addButton(button.isEmpty() ? QStringLiteral("OK") : button, QMessageBox::AcceptRole);
    box.exec();
}

void installInputPasswordPrompter()
{
    // Static because install() is given only the address; a second call installs the same two
    // objects again.
    static InputPasswordPrompter prompter;
    DevicePasswordPrompter::install(&prompter);
    static ManagerMessageBox box;
    DeviceManagerMessageBox::install(&box);
}
