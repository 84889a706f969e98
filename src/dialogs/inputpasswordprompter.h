#pragma once

#include "devicemanager/devicemanagermessagebox.h"
#include "devicemanager/devicepasswordprompter.h"

// The device manager's password prompts shown as InputPassword dialogs and its warnings as
// message boxes, both on the main window (or without parent before it exists).
class InputPasswordPrompter final : public DevicePasswordPrompter
{
public:
    InputPasswordPrompter() = default;
    Q_DISABLE_COPY_MOVE(InputPasswordPrompter)

    Prompt *createPasswordPrompt(const QString &title) override;
    void showWarning(const QString &title, const QString &text) override;
};

// The device manager's own reports (an import's outcome) as message boxes on the main window.
class ManagerMessageBox final : public DeviceManagerMessageBox
{
public:
    ManagerMessageBox() = default;
    Q_DISABLE_COPY_MOVE(ManagerMessageBox)

    void showMessage(int icon, const QString &title, const QString &text, const QString &button) override;
};

// Installs the one prompter and the one message box of the program; they live until the process
// ends.
void installInputPasswordPrompter();
