/*
 * Sends the display and audio settings. Each setter chooses an option and sub-operation and a
 * writer that puts its argument into one field of the body; send() later switches on the same pair
 * and reads that field back. The pair, the field and the case therefore have to agree between the
 * setter and the switch.
 */
#include "command/legacy/setdisplayaudiohandler.h"

#include "command/legacy/legacycmdlog.h"
#include "devopt/operation.h"
#include "legacy/communication.h"
#include "legacy/myreplyrecords.h"

namespace __LegacyCmdHandler {

void _SetDisplayCmdLet::send()
{
    Communication *c = communication();
    if (!c)
        return;
    // The case labels are option * 256 + sub-operation, so 67/5 is 17157. A pair without a case
    // sends nothing.
    switch (Operation::opcode(optionId, subOperationId)) {
    case 52 * 256 + 1:
        c->sendDisplaySettingSet(value);
        break;
    case 53 * 256 + 1:
        c->sendDisplayLanguageSet(value);
        break;
    case 71 * 256 + 1:
        c->sendHdmiCecSet(value != 0);
        break;
    case 67 * 256 + 1:
        // The setter takes a qint8, which is sign-extended when widened to int. The mask brings it
        // back to one byte: -1 becomes 255.
        c->sendDisplaySetting2SetBlueLightFilterVal(value & 0xff);
        break;
    case 67 * 256 + 3:
        c->sendDisplaySetting2SetMirroringTrafficIndicatorEnable(value != 0);
        break;
    case 67 * 256 + 5:
        c->sendDisplaySetting2SetScreenLockPassword(text);
        break;
    case 67 * 256 + 6:
        c->sendDisplaySetting2SetScreenLockEnable(value != 0);
        break;
    case 67 * 256 + 8:
        c->sendDisplaySetting2SetHomeScreenSetting(value != 0);
        break;
    case 68 * 256 + 1:
        // These bytes were already packed by setAudioOutput and are passed on as they are.
        c->sendAudioSettingSetOutput(payload);
        break;
    case 68 * 256 + 3:
        c->sendAudioSettingSetSamplingRate(value);
        break;
    default:
        break;
    }
}

} // namespace __LegacyCmdHandler

using __LegacyCmdHandler::_SetDisplayCmdLet;

SetDisplayAudioHandler::SetDisplayAudioHandler(const QSharedPointer<Comm> &channel)
    : AutoCmdHandler(channel, ConnectAtStart | DisconnectAfterRun)
{
    // One body type serves all the setters. A writer fills only its own field, so send() must read
    // no other field for that pair.
    installBody(QSharedPointer<_SetDisplayCmdLet>::create(channel));
}

SetDisplayAudioHandler::~SetDisplayAudioHandler() = default;

// Shared by the setters whose argument fits an int. Booleans travel as 0 or 1 and are turned back
// by the "!= 0" tests in send().
void SetDisplayAudioHandler::runValue(int cmd, int subopt, int value)
{
    runOperation(cmd, subopt, CmdSender::writerFor<_SetDisplayCmdLet>([value](auto &body) { body.value = value; }));
}

void SetDisplayAudioHandler::setDisplaySetting(int value)
{
    runValue(52, 1, value);
}

void SetDisplayAudioHandler::setDisplayLanguage(int value)
{
    runValue(53, 1, value);
}

void SetDisplayAudioHandler::setHdmiCec(bool on)
{
    runValue(71, 1, on);
}

void SetDisplayAudioHandler::setBlueLightFilter(qint8 value)
{
    runValue(67, 1, value);
}

void SetDisplayAudioHandler::setMirroringTrafficIndicatorEnabled(bool on)
{
    runValue(67, 3, on);
}

void SetDisplayAudioHandler::setScreenLockPassword(const QString &text)
{
    // Text has its own body field, so this cannot go through runValue, which fills only the
    // integer.
    runOperation(67, 5, CmdSender::writerFor<_SetDisplayCmdLet>([text](auto &body) { body.text = text; }));
}

void SetDisplayAudioHandler::setScreenLockEnabled(bool on)
{
    runValue(67, 6, on);
}

void SetDisplayAudioHandler::setHomeScreenSetting(bool on)
{
    qCDebug(lcLegacyCmd).nospace() << "setHomeScreenSetting : " << (on ? "true" : "false");
    runValue(67, 8, on);
}

void SetDisplayAudioHandler::setAudioOutput(const DevOptDef::AUDIO_SETTING_OUTPUT_DATA &output)
{
    // The record is packed here so that the writer captures its own byte array and does not depend
    // on the caller's object behind the reference.
    CommunicationCmd::MY_AUDIO_SETTING_OUTPUT_DATA record;
    record.output = output.output;
    record.value = output.value;
    const QByteArray payload = record.toByteArray();
    runOperation(68, 1, CmdSender::writerFor<_SetDisplayCmdLet>([payload](auto &body) { body.payload = payload; }));
}

void SetDisplayAudioHandler::setAudioSamplingRate(int value)
{
    runValue(68, 3, value);
}
