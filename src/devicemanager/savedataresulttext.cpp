/*
 * Looks a save's result code up in a small table of message numbers and appends the reason to the
 * general failure text. A code without a row yields the failure text alone.
 */
#include "devicemanager/savedataresulttext.h"

#include "core/messages.h"
#include "devicemanager/devicemanager.h"

namespace {

struct Reason
{
    int code;
    int message;
    bool fullStop;
};

constexpr Reason Reasons[] = {
    {DeviceManager::e_NoPermission, 44, false},
    {DeviceManager::e_OtherFailure, 45, false},
    {DeviceManager::e_ServerBusy, 56, true},
    {DeviceManager::e_ServerNotReached, 81, true},
    {DeviceManager::e_AddRefused, 90, true},
};

constexpr int SyncFinished = 49;
constexpr int SyncFailed = 79;

} // namespace

QString saveDataResultText(int code)
{
    const Messages *messages = Messages::getInstance();
    if (code == DeviceManager::e_Done)
        return messages->get(SyncFinished);
    QString text = messages->get(SyncFailed);
    // The loop does not stop at a match, so a code listed twice would get both reasons.
    for (const Reason &reason : Reasons) {
        if (reason.code == code) {
            text += QStringLiteral(": ") + messages->get(reason.message);
            if (reason.fullStop)
                text += QLatin1Char('.');
        }
    }
    return text;
}
