#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QStringList>

#include "devicemanager/devicepasswordprompter.h"

// The prompts a list-wide change runs, answered as a test scripts them. A test that includes this
// header lists it among its sources so that its prompt class gets its meta-object.

namespace SettingsPeer {

// A password prompt that answers as scripted.
class ScriptedPrompt final : public QObject, public DevicePasswordPrompter::Prompt
{
    Q_OBJECT

public:
    ScriptedPrompt(bool accept, const QString &password) : _accept(accept), _password(password) {}
    bool exec() override { return _accept; }
    QString getPassword() const override { return _password; }
    bool isKeepChecked() const override { return false; }
    QObject *object() override { return this; }

public Q_SLOTS:
    void slot_forceQuit() {}

private:
    bool _accept;
    QString _password;
};

// Installed while it lives; it counts how often, and under which titles, it was asked.
class ScriptedPrompter final : public DevicePasswordPrompter
{
public:
    ScriptedPrompter() { install(this); }
    ~ScriptedPrompter() override { install(nullptr); }
    Prompt *createPasswordPrompt(const QString &title) override
    {
        titles.append(title);
        return new ScriptedPrompt(accept, password);
    }
    void showWarning(const QString &, const QString &) override {}

    bool accept = true;
    QString password;
    QStringList titles;
};

// Clicks the message box's button with that text; a dialog without one is rejected.
inline void answerBox(QDialog *dialog, const QString &buttonText)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
    }
    dialog->reject();
}

} // namespace SettingsPeer
