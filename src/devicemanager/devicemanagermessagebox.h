#pragma once

#include <QString>

// The message boxes the device manager shows on its own (the outcome of an import): a modal box
// with an icon, a title, a text and one button, on the main window. The manager library has no
// widgets; the program installs the box that the dialogs library provides, and tests install a
// scripted one. Without one the message is logged. GUI thread only.
class DeviceManagerMessageBox
{
public:
    enum Icon {
        e_Information = 0,
        e_Warning = 1,
    };

    virtual ~DeviceManagerMessageBox() = default;
    // Returns when the user has closed the box.
    virtual void showMessage(int icon, const QString &title, const QString &text, const QString &button) = 0;

    // Not owned; null removes it.
    static void install(DeviceManagerMessageBox *box);
    static DeviceManagerMessageBox *installed();
    // Through the installed box, or to the log when there is none.
    static void show(int icon, const QString &title, const QString &text, const QString &button);
};
