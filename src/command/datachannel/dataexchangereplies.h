#pragma once

#include <QByteArray>
#include <QString>

namespace __DataExchangeHandler {

constexpr int _DATA_EXCHANGE_HEADER_LENGTH = 8;
constexpr int _APPSS_SERVICE_HEADER_LENGTH = 8;
// The most payload a device may announce for one reply; a larger announcement fails the exchange.
constexpr qint64 MaxReplyPayloadLength = 64 * 1024 * 1024;

// The request bytes of an action: a data-exchange frame (actions 1 to 18), an app-service frame
// (19 to 24), a signage text (25 to 27), nothing for any other action.
QByteArray buildRequest(int action, const QByteArray &data);

// Whether the text of an auto-play record can go into a signage command unchanged: exactly four
// colon-separated fields (so the playlist name holds no colon) and no CR, LF or NUL, which would
// end or cut the command.
bool isSendableAutoPlayRecord(const QByteArray &record);

// What the header of a data-exchange or app-service reply asks the channel to do.
struct HeaderVerdict {
    enum Kind {
        Succeeded,
        Failed, // the device refused: report status 3 with code (or message when set)
        Collect, // payload follows: expected bytes after the header
        ProtocolError,
        Mismatch, // an app-service reply for another service
    };
    Kind kind = ProtocolError;
    unsigned code = 0;
    QString message;
    qint64 expected = 0;
    // The device flagged an error; the bytes of this read are taken in, then the exchange fails.
    bool errorAfterCollect = false;
    // Data a successful reply carries in its header (the hub app state).
    QByteArray data;
    bool hasData = false;
};

// header holds at least the 8 header bytes. With a session, the length counts the header; without
// one it is the payload length.
HeaderVerdict judgeDataExchangeHeader(int action, const QByteArray &header, bool cryptoAvailable);
HeaderVerdict judgeAppssHeader(int action, const QByteArray &header);

// What a signage reply says: success with or without data, or failure with an error code.
struct DsVerdict {
    bool succeeded = false;
    unsigned code = 0;
    QByteArray data;
    bool hasData = false;
    // The log line of a failure; empty for success and for the device's own error replies.
    const char *log = nullptr;
};
DsVerdict judgeDsMessage(int action, const QByteArray &message);

} // namespace __DataExchangeHandler
