/*
 * Turns the device's handshake texts into negotiation records, then packs outgoing texts and
 * unpacks incoming replies. Bytes from the stream are cut at a line end and parsed into an
 * accepted, pending or failed record; a pending one settles later through merge or appendData, and
 * transform then yields the final record. An acceptance seen by the parser sets _approved, after
 * which it returns no more records. A session keeps its own receive buffer, so one reply may be
 * spread over several calls.
 */
#include "command/datachannel/dsmsgcryptosessionhandler.h"

#include "command/datachannel/datachannellog.h"
#include "command/datachannel/dsmessagecodec.h"
#include "core/textutils.h"

namespace __DataExchangeHandler {

namespace {

// A reply never grows beyond this while it waits for its end.
constexpr qsizetype MaxReplyLength = 64 * 1024 * 1024;

// ResponseNone takes the default branch, so a text that is neither a request nor an acceptance
// produces no record.
std::shared_ptr<SocketCryptoHandler::NegotiateData> recordOf(int type)
{
    switch (type) {
    case __DsMsgCryptoSessionHandler::ResponseAccepted:
        return std::make_shared<__NegotiateEstData>(-1);
    case __DsMsgCryptoSessionHandler::ResponsePasswordRequest:
        return std::make_shared<__DsMsgCryptoSessionHandler::__NegotiatePendingData>();
    case __DsMsgCryptoSessionHandler::ResponseFailed:
        return std::make_shared<__NegotiateFailedData>(-1);
    default:
        return nullptr;
    }
}

bool isSignageReply(const QByteArray &plain)
{
    return plain.startsWith("[GET_PLAYLISTS]") || plain.startsWith("[REMOTE_CONTROL]");
}

} // namespace

int __DsMsgCryptoSessionHandler::responseType(const QByteArray &plain)
{
    int type = ResponseNone;
    // The closing bracket is part of the prefix, so "[REQ_PW_OK]" does not match here and the
    // order of the two tests is free. ResponseFailed does not come from this method; the parser
    // derives it from a repeated request.
    if (plain.startsWith("[REQ_PW]"))
        type = ResponsePasswordRequest;
    else if (plain.startsWith("[REQ_PW_OK]"))
        type = ResponseAccepted;
    qCDebug(lcDataChannel) << "DataExchangeHandler::getResponseType" << type;
    return type;
}

void __DsMsgCryptoSessionHandler::__NegotiatePendingData::merge(const NegotiateData &other)
{
    const auto *pending = dynamic_cast<const __NegotiatePendingData *>(&other);
    if (!pending)
        return;
    // A record starts with a count of 1, so merging two fresh requests gives 1 + 1 = 2. That
    // settles the record as a refusal, unless the bytes appended below turn out to hold an
    // acceptance.
    _requestCount += pending->_requestCount;
    if (_requestCount > 1)
        _done = true;
    appendData(pending->data);
}

void __DsMsgCryptoSessionHandler::__NegotiatePendingData::appendData(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    data.append(bytes);
    // The collected bytes are unpacked again from their start on each call, because an acceptance
    // cut in the middle cannot be read piece by piece.
    if (unpackDsAuthData(data).startsWith("[REQ_PW_OK]")) {
        // Going back to 1 lets an acceptance win over a repeat that merge has just counted, since
        // transform reads a settled count below 2 as established.
        _requestCount = 1;
        _done = true;
    }
}

std::shared_ptr<SocketCryptoHandler::NegotiateData> __DsMsgCryptoSessionHandler::__NegotiatePendingData::transform()
    const
{
    if (!_done)
        return nullptr;
    if (_requestCount < 2)
        return std::make_shared<__NegotiateEstData>(-1);
    return std::make_shared<__NegotiateFailedData>(-1);
}

std::shared_ptr<SocketCryptoHandler::NegotiateData> __DsMsgCryptoSessionHandler::parseSessionNegotiatePacket(
    const QByteArray &data)
{
    if (_approved || data.isEmpty())
        return nullptr;
    QByteArray text = data;
    // Line ends are dropped before the split, so that they cannot make two copies of the same
    // reply differ.
    text.replace('\r', QByteArray()).replace('\n', QByteArray());
    const QList<QByteArray> pieces = splitBase64Chunks(text);
    int type = ResponseNone;
    if (pieces.size() < 2) {
        type = responseType(unpackDsAuthData(text));
    } else if (pieces.at(0) == pieces.at(1)) {
        qCDebug(lcDataChannel) << "DataExchangeHandler::parseSessionNegotiatePacket two base64 data duplicate received";
        // The same request twice in one read is a refusal, just as merge counts it when the two
        // arrive in separate reads.
        if (responseType(unpackDsAuthData(pieces.at(0))) != ResponsePasswordRequest)
            return nullptr;
        qCDebug(lcDataChannel) << "__DsMsgCryptoSessionHandler::parseSessionNegotiatePacket negotiate failed";
        type = ResponseFailed;
    } else {
        for (const QByteArray &piece : pieces) {
            const QByteArray plain = unpackDsAuthData(piece);
            qCDebug(lcDataChannel) << "DataExchangeHandler::parseSessionNegotiatePacket decrypted" << plain.size();
            // The last recognised piece decides: a request followed by an acceptance moves type
            // from 4 to 2 and ends as accepted. A piece that says nothing known leaves type as it
            // was.
            if (const int pieceType = responseType(plain); pieceType != ResponseNone)
                type = pieceType;
        }
    }
    if (type == ResponseAccepted)
        _approved = true;
    return recordOf(type);
}

qsizetype __DsMsgCryptoSessionHandler::negotiationPacketSize(const QByteArray &stream) const
{
    // Several replies that came together stay together: the parser reads repeated ones as one.
    const qsizetype end = stream.lastIndexOf('\n');
    // For "A\r\nB\r\nC" the last line end is at index 5, so 6 bytes are taken and "C" stays
    // behind.
    if (end >= 0)
        return end + 1;
    return stream.size() < MaxReplyLength ? 0 : stream.size();
}

QByteArray __DsMsgCryptoSessionHandler::establishRequest()
{
    if (_keyText.isEmpty())
        return QByteArray();
    qCDebug(lcDataChannel) << "packDsAuthData";
    return packDsAuthData(QByteArrayLiteral("SET_PW;") + _keyText.toUtf8());
}

QByteArray __DsMsgCryptoSessionHandler::answerQuestion(const std::shared_ptr<NegotiateData> &)
{
    // The question itself is not looked at: a device that asks for the password gets the same
    // "SET_PW;" message as the opening request.
    return establishRequest();
}

bool __DsMsgCryptoSessionHandler::__Session::encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput)
{
    out = packDsAuthData(plain);
    // Packing gives nothing when the key or IV has the wrong length; the call still returns true,
    // but reports no output.
    hasOutput = !out.isEmpty();
    return true;
}

bool __DsMsgCryptoSessionHandler::__Session::decryptNext(const QByteArray &received, QByteArray &out, bool &hasOutput)
{
    hasOutput = false;
    _received.append(received);
    // A packed message ends with its line end; until then more of it is on the way. A whole
    // message that is no signage reply is used up, so that the next one starts clean.
    for (;;) {
        qsizetype end = _received.indexOf('\n');
        if (end < 0) {
            if (_received.size() < MaxReplyLength)
                return false;
            // A buffer that has reached the limit without a line end is taken whole as one
            // message, which bounds how much is kept.
            end = _received.size() - 1;
        }
        const QByteArray message = _received.left(end + 1);
        // The message leaves the buffer before it is examined, so an unreadable one is not tried
        // again. Bytes after it stay for the next call.
        _received.remove(0, end + 1);
        if (message.trimmed().isEmpty())
            continue;
        const QByteArray plain = unpackDsAuthData(message);
        if (plain.isEmpty()) {
            qCDebug(lcDataChannel) << "__Session::decryptNext decrypt msg failed" << message.size();
            return true;
        }
        if (isSignageReply(plain)) {
            out = plain;
            hasOutput = true;
            return true;
        }
        qCDebug(lcDataChannel) << "__Session::decryptNext skipped a message that is no reply" << plain.size();
    }
}

SocketCryptoHandler *createDsMsgCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
{
    return new __DsMsgCryptoSessionHandler(keyText, peerAddress, peerPort);
}

} // namespace __DataExchangeHandler
