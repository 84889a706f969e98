#pragma once

#include <QString>
#include <QStringList>

class QObject;

// The dialogs the device manager shows when a device needs its settings password: a password
// prompt (title, Keep box, closable from outside through its slot "slot_forceQuit()") and a
// warning box. The manager library has no widgets; the program installs the prompter that the
// dialogs library provides, and tests install a scripted one. It also shows the hub session's
// source choice. All are modal and run on the GUI thread, on the main window; their event loop
// may free the devices the caller holds (device/helddevices.h).
class DevicePasswordPrompter
{
public:
    class Prompt
    {
    public:
        virtual ~Prompt() = default;
        // Runs the prompt modally; true when the user accepted it.
        virtual bool exec() = 0;
        virtual QString getPassword() const = 0;
        virtual bool isKeepChecked() const = 0;
        // The object whose slot "slot_forceQuit()" closes the open prompt.
        virtual QObject *object() = 0;
    };

    virtual ~DevicePasswordPrompter() = default;
    // A new prompt with that window title; the caller deletes it.
    virtual Prompt *createPasswordPrompt(const QString &title) = 0;
    virtual void showWarning(const QString &title, const QString &text) = 0;
    // The source choice of a hub session start (a modal list with OK and Cancel): the index of
    // the chosen entry, -1 when cancelled. Without a list to show, nothing is chosen.
    virtual int selectZpLiveSource(const QString &title, const QString &message, const QStringList &entries)
    {
        Q_UNUSED(title);
        Q_UNUSED(message);
        Q_UNUSED(entries);
        return -1;
    }

    // Not owned; null removes it. Without one, prompts are answered as refused.
    static void install(DevicePasswordPrompter *prompter);
    static DevicePasswordPrompter *installed();
};
