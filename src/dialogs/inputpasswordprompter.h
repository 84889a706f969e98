#pragma once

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

// Installs the one prompter of the program; it lives until the process ends.
void installInputPasswordPrompter();
