#pragma once

#include "devicemanager/devicepasswordprompter.h"

// The device manager's prompter with the hub session's source choice shown as a
// ZpLiveStartSelection on the main window; password prompts and warnings go on to the prompter
// that was installed before it.
class ZpLiveSourcePrompter final : public DevicePasswordPrompter
{
public:
    explicit ZpLiveSourcePrompter(DevicePasswordPrompter *next)
        : _next(next)
    {
    }
    Q_DISABLE_COPY_MOVE(ZpLiveSourcePrompter)

    Prompt *createPasswordPrompt(const QString &title) override;
    void showWarning(const QString &title, const QString &text) override;
    int selectZpLiveSource(const QString &title, const QString &message, const QStringList &entries) override;

private:
    DevicePasswordPrompter *_next = nullptr;
};

// Wraps the installed prompter once; it lives until the process ends.
void installZpLiveSourcePrompter();
