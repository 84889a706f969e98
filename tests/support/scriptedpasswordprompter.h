#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "devicemanager/devicepasswordprompter.h"

// The group's password prompt for a test, installed for its lifetime: every prompt answers with
// the set password, or is cancelled; prompts and warnings are counted and kept. whilePrompting,
// when set, runs as a prompt opens: what changes while the user types.
class ScriptedPasswordPrompter final : public DevicePasswordPrompter
{
public:
    class Prompt final : public QObject, public DevicePasswordPrompter::Prompt
    {
    public:
        Prompt(bool accept, const QString &password) : _accept(accept), _password(password) {}
        bool exec() override { return _accept; }
        QString getPassword() const override { return _password; }
        bool isKeepChecked() const override { return false; }
        QObject *object() override { return this; }

    private:
        bool _accept;
        QString _password;
    };

    ScriptedPasswordPrompter() { install(this); }
    ~ScriptedPasswordPrompter() override { install(nullptr); }
    Q_DISABLE_COPY_MOVE(ScriptedPasswordPrompter)

    DevicePasswordPrompter::Prompt *createPasswordPrompt(const QString &) override
    {
        ++prompts;
        if (whilePrompting)
            whilePrompting();
        return new Prompt(accept, password);
    }
    void showWarning(const QString &, const QString &text) override { warnings.append(text); }

    bool accept = true;
    QString password;
    int prompts = 0;
    QStringList warnings;
    std::function<void()> whilePrompting;
};
