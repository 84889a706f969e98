/*
 * Turns an action number into the bytes to send and judges what comes back, without touching a
 * socket or keeping state between calls. buildRequest looks the action up with actionDef and
 * produces one of three forms: two binary frames with an 8-byte header, or a plain text command.
 * Replies take the matching route: a binary header goes to judgeDataExchangeHeader or
 * judgeAppssHeader, a whole text to judgeDsMessage, and each returns a verdict value. A Collect
 * verdict only announces how many payload bytes follow; gathering them is left to the caller.
 */
#include "command/datachannel/dataexchangereplies.h"

#include "command/datachannel/dataexchangeactions.h"
#include "command/datachannel/dataexchangedata.h"
#include "devopt/genericerror.h"
#include "devopt/selfdecodingreplyrecords.h"

#include <QList>
#include <QtEndian>

namespace __DataExchangeHandler {

namespace {

// The action of the time-zone list carries its one data byte in the argument byte.
constexpr int TimeZoneListAction = 12;
constexpr int AppStateAction = 24;
constexpr int GroupListAction = 20;
// Compared with byte 6 of a refused app-service reply; only this value attaches a message text to
// the failure.
constexpr int AppssGenericErrorByte = 8;
constexpr int GenericErrorCode = 4;

// The cast keeps bytes above 127 positive where char is signed: 0xC8 reads as 200, not -56. The
// index must lie inside data, so both header judges check the size first.
quint8 byteAt(const QByteArray &data, int index)
{
    return quint8(data.at(index));
}

// The big-endian length in bytes 0 to 3 counts the header too, so 10 data bytes announce 18. The
// option id is written twice, to bytes 4 and 5.
QByteArray dataExchangeFrame(int action, const ActionDef &def, const QByteArray &data)
{
    const bool argumentOnly = action == TimeZoneListAction;
    const QByteArray payload = argumentOnly ? QByteArray() : data;
    QByteArray frame(_DATA_EXCHANGE_HEADER_LENGTH, '\0');
    qToBigEndian<quint32>(quint32(payload.size() + _DATA_EXCHANGE_HEADER_LENGTH), frame.data());
    frame[4] = char(def.optionId);
    frame[5] = char(def.optionId);
    frame[6] = char(def.subOperationId);
    // Only the first data byte travels for this action. With empty data the byte stays zero,
    // because at(0) would be out of range.
    frame[7] = argumentOnly && !data.isEmpty() ? data.at(0) : char(0);
    return frame + payload;
}

int appssServiceCode(int optionId)
{
    switch (optionId) {
    case 256:
        return 16;
    case 257:
        return 17;
    default:
        return 20;
    }
}

QByteArray appssFrame(const ActionDef &def, const QByteArray &data)
{
    const qsizetype length = data.size() + _APPSS_SERVICE_HEADER_LENGTH;
    // Keeps the 16-bit length within the positive signed range: at most 32759 data bytes fit
    // behind the 8-byte header. Anything longer yields an empty frame, the same result as for an
    // action that has no request.
    if (length > 0x7FFF)
        return QByteArray();
    QByteArray frame(_APPSS_SERVICE_HEADER_LENGTH, '\0');
    qToBigEndian<quint16>(quint16(length), frame.data());
    frame[2] = char(appssServiceCode(def.optionId));
    frame[4] = char(1);
    frame[5] = char(def.subOperationId);
    return frame + data;
}

// Only action 27 uses data, and appends it unchanged, so its form is up to the caller, who can
// test it with isSendableAutoPlayRecord.
QByteArray dsText(int action, const QByteArray &data)
{
    switch (action) {
    case 25:
        return QByteArrayLiteral("GET_PLAYLISTS;NULL");
    case 26:
        return QByteArrayLiteral("REMOTE_CONTROL;[GET_All]");
    case 27:
        return QByteArrayLiteral("REMOTE_CONTROL;[SET_ZeloScreen_Playlist_Settings]") + data;
    default:
        return QByteArray();
    }
}

HeaderVerdict verdict(HeaderVerdict::Kind kind, unsigned code = 0)
{
    HeaderVerdict v;
    v.kind = kind;
    v.code = code;
    return v;
}

// Limits the announced length: a negative count or one above MaxReplyPayloadLength becomes a
// protocol error, so callers may pass the result of a subtraction unchecked. Zero is a valid count
// and still gives Collect.
HeaderVerdict collect(qint64 expected, bool errorAfterCollect = false)
{
    HeaderVerdict v = verdict(expected < 0 || expected > MaxReplyPayloadLength ? HeaderVerdict::ProtocolError
                                                                                : HeaderVerdict::Collect);
    v.expected = expected;
    v.errorAfterCollect = errorAfterCollect;
    return v;
}

DsVerdict dsFailure(unsigned code, const char *log)
{
    DsVerdict v;
    v.code = code;
    v.log = log;
    return v;
}

DsVerdict dsSuccess(const QByteArray &data, bool hasData)
{
    DsVerdict v;
    v.succeeded = true;
    v.data = data;
    v.hasData = hasData;
    return v;
}

// "[ERROR]" and a number: 91111 is code 1, any other number 19, nothing at all 0.
DsVerdict dsDeviceError(const QByteArray &body)
{
    // sizeof counts the closing NUL, hence the minus one: 7 characters are skipped.
    const QByteArray number = body.mid(int(sizeof "[ERROR]") - 1).trimmed();
    if (number.isEmpty())
        return dsFailure(0, nullptr);
    bool ok = false;
    const int value = number.toInt(&ok);
    // Text that is no number, or a number too large for int, leaves ok false and also ends as 19.
    return dsFailure(ok && value == 91111 ? 1 : 19, nullptr);
}

DsVerdict judgePlaylists(const QByteArray &message)
{
    static const QByteArray prefix = QByteArrayLiteral("[GET_PLAYLISTS]");
    if (!message.startsWith(prefix))
        return dsFailure(0, "DataExchangeHandler::slot_dsMessageArrived e_ActionDsPlaylistRetrieve protocol error");
    const QByteArray body = message.mid(prefix.size());
    // Nothing after the prefix is a successful empty answer, decided before the parser sees it.
    if (body.isEmpty())
        return dsSuccess(body, true);
    if (body.startsWith("[ERROR]"))
        return dsDeviceError(body);
    if (!DataExchangeData::DsPlaylistList::fromText(body).valid)
        return dsFailure(
            2, "DataExchangeHandler::slot_dsMessageArrived e_ActionDsPlaylistRetrieve response parsing error");
    return dsSuccess(body, true);
}

DsVerdict judgeAutoPlaySetting(const QByteArray &message)
{
    static const QByteArray prefix = QByteArrayLiteral("[REMOTE_CONTROL]");
    static const QByteArray all = QByteArrayLiteral("[GET_All]");
    const char *parseError
        = "DataExchangeHandler::slot_dsMessageArrived e_ActionDsAutoPlaySettingRetrieve response parsing error";
    if (!message.startsWith(prefix))
        return dsFailure(
            2, "DataExchangeHandler::slot_dsMessageArrived e_ActionDsAutoPlaySettingRetrieve protocol error");
    const QByteArray body = message.mid(prefix.size());
    if (body.startsWith("[ERROR]"))
        return dsDeviceError(body);
    // Without the [GET_All] marker the whole body must parse as one setting; with it, the rest is
    // a comma-separated list searched below.
    if (!body.startsWith(all))
        return DataExchangeData::DsAutoPlaySetting::fromText(body).valid ? dsSuccess(body, true)
                                                                          : dsFailure(2, parseError);
    static const QList<QByteArray> settingPrefixes
        = { QByteArrayLiteral("[GET_ZeloScreen_Playlist_Settings]"), QByteArrayLiteral("[GET_Play_Settings]") };
    // A piece counts only if a setting prefix stands at its very start; others are passed over. An
    // empty value ends the search with code 2, while an unreadable one lets it go on to later
    // pieces.
    for (const QByteArray &piece : body.mid(all.size()).split(',')) {
        for (const QByteArray &settingPrefix : settingPrefixes) {
            if (!piece.startsWith(settingPrefix))
                continue;
            const QByteArray value = piece.mid(settingPrefix.size());
            if (value.isEmpty())
                return dsFailure(2, parseError);
            // The first readable setting is the answer; a device that lists both gets one report.
            if (DataExchangeData::DsAutoPlaySetting::fromText(value).valid)
                return dsSuccess(value, true);
        }
    }
    return dsFailure(2, parseError);
}

DsVerdict judgeAutoPlayUpload(const QByteArray &message)
{
    static const QByteArray prefix = QByteArrayLiteral("[REMOTE_CONTROL]");
    if (!message.startsWith(prefix))
        return dsFailure(
            2, "DataExchangeHandler::slot_dsMessageArrived e_ActionDsAutoPlaySettingUpload protocol error");
    const QByteArray body = message.mid(prefix.size());
    if (body.startsWith("[ERROR]"))
        return dsDeviceError(body);
    // Only the start is compared, so text after [OK] is ignored. hasData stays false, which tells
    // this success apart from an empty playlist answer.
    if (body.startsWith("[OK]"))
        return dsSuccess(QByteArray(), false);
    return dsFailure(2, "DataExchangeHandler::slot_dsMessageArrived e_ActionDsAutoPlaySettingUpload unexptected response");
}

} // namespace

QByteArray buildRequest(int action, const QByteArray &data)
{
    const ActionDef def = actionDef(action);
    // Tested before the family, whose value would otherwise still select a frame.
    if (def.group == ReplyGroup::None)
        return QByteArray();
    switch (def.family) {
    case Family::DataExchange:
        return dataExchangeFrame(action, def, data);
    case Family::AppService:
        return appssFrame(def, data);
    case Family::Signage:
        return dsText(action, data);
    }
    return QByteArray();
}

bool isSendableAutoPlayRecord(const QByteArray &record)
{
    if (record.contains('\r') || record.contains('\n') || record.contains('\0'))
        return false;
    // Three colons make four fields; the fields themselves may be empty, so ":::" passes.
    return record.count(':') == 3;
}

HeaderVerdict judgeDataExchangeHeader(int action, const QByteArray &header, bool cryptoAvailable)
{
    const ActionDef def = actionDef(action);
    if (header.size() < _DATA_EXCHANGE_HEADER_LENGTH || def.group == ReplyGroup::None)
        return verdict(HeaderVerdict::ProtocolError);
    // A reply for another option is no answer to this request.
    if (byteAt(header, 4) != quint8(def.optionId))
        return verdict(HeaderVerdict::ProtocolError);
    const quint8 byte5 = byteAt(header, 5);
    const quint8 byte6 = byteAt(header, 6);
    const quint8 byte7 = byteAt(header, 7);
    const qint64 length = qFromBigEndian<quint32>(header.constData());
    // A length of 108 means 100 payload bytes with a session and 108 without. A length of 5 with a
    // session gives -3, which collect rejects.
    const qint64 payload = cryptoAvailable ? length - _DATA_EXCHANGE_HEADER_LENGTH : length;
    switch (def.group) {
    case ReplyGroup::Result:
        // Byte 6 decides: 1 is success, 2 a refusal, anything else a protocol error. Byte 7
        // becomes the code just for action 1 with 24 and action 2 with 23; other refusals report
        // 0.
        if (byte6 == 1)
            return verdict(HeaderVerdict::Succeeded);
        if (byte6 != 2)
            return verdict(HeaderVerdict::ProtocolError);
        if (action == 1 && byte7 == 24)
            return verdict(HeaderVerdict::Failed, 24);
        if (action == 2 && byte7 == 23)
            return verdict(HeaderVerdict::Failed, 23);
        return verdict(HeaderVerdict::Failed, 0);
    case ReplyGroup::SubResult:
        if (byte6 != 4)
            return verdict(HeaderVerdict::ProtocolError);
        // Here byte 7 holds the outcome; of the refusals only 23 keeps its code, the rest report
        // 0.
        if (byte7 == 1)
            return verdict(HeaderVerdict::Succeeded);
        return verdict(HeaderVerdict::Failed, byte7 == 23 ? 23 : 0);
    case ReplyGroup::AlertResult:
        if (byte6 != 1)
            return verdict(HeaderVerdict::ProtocolError);
        // Unlike the groups above, the device's byte 7 is passed on unfiltered as the failure
        // code.
        return byte7 == 1 ? verdict(HeaderVerdict::Succeeded) : verdict(HeaderVerdict::Failed, byte7);
    case ReplyGroup::DataByte6Is3:
        return byte6 == 3 ? collect(payload) : verdict(HeaderVerdict::ProtocolError);
    case ReplyGroup::DataZeroBytes:
        return byte5 == 0 && byte6 == 0 && byte7 == 0 ? collect(payload) : verdict(HeaderVerdict::ProtocolError);
    case ReplyGroup::DataSubMatched:
        // Byte 7 equal to 2 does not stop the collecting; it only marks the exchange to fail
        // afterwards.
        return byte6 == quint8(def.subOperationId) ? collect(payload, byte7 == 2)
                                                    : verdict(HeaderVerdict::ProtocolError);
    default:
        return verdict(HeaderVerdict::ProtocolError);
    }
}

// An unexpected message type or byte 4 gives Mismatch rather than ProtocolError, so the caller can
// tell an answer for another service from an unusable header.
HeaderVerdict judgeAppssHeader(int action, const QByteArray &header)
{
    if (header.size() < _APPSS_SERVICE_HEADER_LENGTH)
        return verdict(HeaderVerdict::ProtocolError);
    const int messageType = byteAt(header, 2);
    const int byte4 = byteAt(header, 4);
    const int byte5 = byteAt(header, 5);
    const int byte6 = byteAt(header, 6);
    // Shared by the group actions: byte 5 zero is success, anything else a refusal with code 0.
    const auto result = [&] {
        if (byte5 == 0)
            return verdict(HeaderVerdict::Succeeded);
        HeaderVerdict failed = verdict(HeaderVerdict::Failed, 0);
        if (byte6 == AppssGenericErrorByte)
            failed.message = DevDef::formatGenericError(GenericErrorCode);
        return failed;
    };
    switch (action) {
    case 19:
    case 21:
        return byte4 == 16 && messageType == 12 ? result() : verdict(HeaderVerdict::Mismatch);
    case 22:
    case 23:
        return byte4 == 17 && messageType == 12 ? result() : verdict(HeaderVerdict::Mismatch);
    case AppStateAction: {
        if (byte4 != 2 || messageType != 20)
            return verdict(HeaderVerdict::Mismatch);
        HeaderVerdict succeeded = verdict(HeaderVerdict::Succeeded);
        // The state is the two header bytes 5 and 6, so this reply succeeds without collecting a
        // payload.
        succeeded.data = header.mid(5, 2);
        succeeded.hasData = true;
        return succeeded;
    }
    case GroupListAction: {
        if (byte4 != 2 || messageType != 16)
            return verdict(HeaderVerdict::Mismatch);
        // The length counts the header, so a shorter one cannot be right.
        const qint64 length = qint16(qFromBigEndian<quint16>(header.constData()));
        // A length of 20 leaves 12 payload bytes. One above 0x7FFF has turned negative in the
        // signed conversion and takes the -1 path too, which collect makes a protocol error.
        return collect(length < _APPSS_SERVICE_HEADER_LENGTH ? -1 : length - _APPSS_SERVICE_HEADER_LENGTH);
    }
    default:
        return verdict(HeaderVerdict::Mismatch);
    }
}

DsVerdict judgeDsMessage(int action, const QByteArray &message)
{
    switch (action) {
    case 25:
        return judgePlaylists(message);
    case 26:
        return judgeAutoPlaySetting(message);
    case 27:
        return judgeAutoPlayUpload(message);
    default:
        return dsFailure(0, nullptr);
    }
}

} // namespace __DataExchangeHandler
