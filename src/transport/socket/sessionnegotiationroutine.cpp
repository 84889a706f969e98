/*
 * Runs the sending side of a key negotiation as a two-step machine and collects records that
 * arrive in pieces. begin() and sendNegotiationResponse() set the step, and sendCallback() sends
 * what the step calls for, whether called by them or by the timer. Without a timer both bypass the
 * steps and send a single packet. The two processPendingNegotiation() overloads share one held
 * record: the first stores or merges a parsed record, the second feeds it raw bytes.
 */
#include "transport/socket/sessionnegotiationroutine.h"

#include "transport/socket/socketlog.h"
#include "transport/socket/uvthreadtimer.h"

namespace SocketManagerUV {

SessionNegotiationRoutine::SessionNegotiationRoutine(
    std::shared_ptr<Handler> handler, const LoopContext &loop, int resendMsecs, const SendFunction &send)
    : _handler(std::move(handler))
    , _resendMsecs(resendMsecs)
    , _send(send)
{
    // If any of these conditions fails, _timer stays null, which the other methods take to mean
    // that a packet is sent once and not repeated.
    if (_handler && !_handler->noResendNeeded() && loop.loop) {
        _timer = std::make_unique<UVthreadTimer>(loop);
        // The timer takes a plain function and a context pointer. The routine owns the timer and
        // can be neither copied nor moved, so the raw pointer keeps its meaning.
        _timer->setCallback(
            { [](void *routine) { static_cast<SessionNegotiationRoutine *>(routine)->sendCallback(); }, this });
    }
}

// Defined here because the header only declares UVthreadTimer, and unique_ptr needs the complete
// type to delete it.
SessionNegotiationRoutine::~SessionNegotiationRoutine() = default;

void SessionNegotiationRoutine::send(const QByteArray &packet)
{
    // A handler with nothing to say sends nothing rather than an empty datagram.
    if (packet.isEmpty() || !_send.function || !_handler)
        return;
    _send.function(_send.context, packet, _handler->peerAddress(), _handler->peerPort());
}

void SessionNegotiationRoutine::restartTimer()
{
    if (_timer)
        _timer->start(_resendMsecs, -1);
}

void SessionNegotiationRoutine::begin()
{
    if (!_timer) {
        send(_handler->establishRequest());
        return;
    }
    // A question left from an earlier exchange is dropped, so the direct call below sends an
    // establish request at once instead of waiting for the first expiry.
    _question.reset();
    _step = EstablishReq;
    _responseCounter = 0;
    restartTimer();
    sendCallback();
}

void SessionNegotiationRoutine::sendCallback()
{
    if (!_handler)
        return;
    if (_step == EstablishReq) {
        qCDebug(lcSocket) << "SessionNegotiationRoutine::sendCallback EstablishReq" << _handler->peerAddress()
                          << _handler->peerPort();
        send(_handler->establishRequest());
        return;
    }
    const QByteArray answer = _handler->answerQuestion(_question);
    qCDebug(lcSocket) << "SessionNegotiationRoutine::sendCallback SendResponse" << _responseCounter
                      << _handler->peerAddress() << _handler->peerPort();
    send(answer);
    // Restarting gives the peer a full interval, counted from the answer, before the next
    // establish request.
    if (_timer) {
        restartTimer();
        ++_responseCounter;
    }
    // An answer goes out once; should it be lost, the next establish request makes the peer ask
    // again.
    _question.reset();
    _responseCounter = 0;
    _step = EstablishReq;
}

void SessionNegotiationRoutine::sendNegotiationResponse(const Record &question)
{
    qCDebug(lcSocket) << "SessionNegotiationRoutine::sendNegotiationResponse" << _handler->peerAddress()
                      << _handler->peerPort();
    if (!_timer) {
        send(_handler->answerQuestion(question));
        return;
    }
    // The SendResponse step lasts only for the call below: sendCallback() sends the answer and
    // sets the step back to EstablishReq, so the next timer expiry sends an establish request, not
    // the answer again.
    _question = question;
    _step = SendResponse;
    _responseCounter = 0;
    restartTimer();
    sendCallback();
}

// Records of other kinds, and null, come back unchanged; a pending one is replaced by what its
// transform() makes of it.
SessionNegotiationRoutine::Record SessionNegotiationRoutine::transformed(const Record &record)
{
    auto *pending = dynamic_cast<const Handler::NegotiatePendingData *>(record.get());
    return pending ? pending->transform() : record;
}

// A null record just asks for the held one, which may be null too. A caller can tell a finished
// record from a held one by hasPending(), which is false after completion.
SessionNegotiationRoutine::Record SessionNegotiationRoutine::processPendingNegotiation(const Record &record)
{
    if (!record)
        return _pending;
    if (!_pending) {
        qCDebug(lcSocket) << "SessionNegotiationRoutine::processPendingNegotiation" << record->type;
        // The timer is stopped below so that no establish request goes out while the rest of the
        // record is on its way.
        _pending = record;
        _responseCounter = 0;
        if (_timer)
            _timer->stop();
        return _pending;
    }
    // Only two records of TypePending are merged, and only while the held one is incomplete.
    // Otherwise the new record is ignored and the held one returned.
    if (_pending->type == Handler::NegotiateData::TypePending && !_pending->isValid()
        && record->type == _pending->type) {
        _pending->merge(*record);
        if (_pending->isValid()) {
            Record result = transformed(_pending);
            qCDebug(lcSocket) << "SessionNegotiationRoutine::processPendingNegotiation complete, transform to"
                              << (result ? result->type : 0);
            _pending.reset();
            return result;
        }
    }
    return _pending;
}

SessionNegotiationRoutine::Record SessionNegotiationRoutine::processPendingNegotiation(const QByteArray &data)
{
    if (!_pending || _pending->isValid())
        return nullptr;
    qCDebug(lcSocket) << "SessionNegotiationRoutine::processPendingNegotiation" << _pending->type;
    _pending->appendData(data);
    if (!_pending->isValid())
        return nullptr;
    // The local reference keeps the record alive while the slot is emptied, so hasPending() is
    // already false when the answer is sent.
    Record complete = _pending;
    _pending.reset();
    qCDebug(lcSocket) << "SessionNegotiationRoutine::processPendingNegotiation complete" << complete->type;
    // A completed question is answered here and still returned, so the caller gets a record whose
    // answer has been handled.
    if (complete->type == Handler::NegotiateData::TypeQuestion) {
        sendNegotiationResponse(complete);
    } else if (complete->type == Handler::NegotiateData::TypePending) {
        complete = transformed(complete);
        qCDebug(lcSocket) << "SessionNegotiationRoutine::processPendingNegotiation complete, transform to"
                          << (complete ? complete->type : 0);
    }
    return complete;
}

} // namespace SocketManagerUV
