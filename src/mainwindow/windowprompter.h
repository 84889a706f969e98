#pragma once

#include <QString>

class QWidget;

// The message boxes and file dialogs of the main window, behind one interface so that the
// window's decisions can be driven without a person at the screen. The default shows the real
// boxes and dialogs, modally over parent; their event loop may free the devices the caller
// holds (device/helddevices.h). GUI thread only.
class WindowPrompter
{
public:
    virtual ~WindowPrompter() = default;

    // A fixed-size question with two buttons; true for the first (yes) one.
    virtual bool question(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
        const QString &noText);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    // The chosen file, empty when the user cancels. A save without a suffix gets the filter's.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
        const QString &filter);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
        const QString &filter);

    // The one default prompter.
    static WindowPrompter *standard();
};
