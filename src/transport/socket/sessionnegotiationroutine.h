#pragma once

#include "transport/socket/datacryptosessionhandler.h"
#include "transport/socket/managedsocketinterface.h"

#include <memory>

namespace SocketManagerUV {

class UVthreadTimer;

// Drives one negotiation of a socket's crypto session: sends establish requests (resent on a
// loop timer unless the handler's transport is reliable), answers the peer's question once, and
// assembles records that arrive in pieces. Owned by the socket's handle context; worker thread
// only. Packets go out through the socket's raw send, never through its encrypting write.
class SessionNegotiationRoutine final {
    Q_DISABLE_COPY_MOVE(SessionNegotiationRoutine)

public:
    using Handler = MASocketUiInterface::DataCryptoSessionHandler;
    using Record = std::shared_ptr<Handler::NegotiateData>;

    enum Step { EstablishReq = 0, SendResponse = 1 };

    struct SendFunction {
        qint64 (*function)(void *context, const QByteArray &data, const QHostAddress &host, quint16 port)
            = nullptr;
        void *context = nullptr;
    };

    // Without a loop context, or when the handler needs no resending, no timer is made.
    SessionNegotiationRoutine(std::shared_ptr<Handler> handler, const LoopContext &loop, int resendMsecs,
        const SendFunction &send);
    ~SessionNegotiationRoutine();

    bool hasTimer() const { return _timer != nullptr; }
    bool hasPending() const { return _pending != nullptr; }
    int step() const { return _step; }

    // Sends the first establish request, and resends it from the timer when there is one.
    void begin();
    // Timer expiry, or called directly: an establish request, or the answer to the held question.
    void sendCallback();
    void sendNegotiationResponse(const Record &question);
    // A new incomplete record: held until complete. Returns the completed (or transformed)
    // record, or the record held.
    Record processPendingNegotiation(const Record &record);
    // The next received bytes for the held record. Returns the record once complete, else null.
    Record processPendingNegotiation(const QByteArray &data);

private:
    void send(const QByteArray &packet);
    void restartTimer();
    static Record transformed(const Record &record);

    int _step = EstablishReq;
    int _responseCounter = 0;
    std::shared_ptr<Handler> _handler;
    std::unique_ptr<UVthreadTimer> _timer;
    int _resendMsecs = 0;
    SendFunction _send;
    Record _question;
    Record _pending;
};

} // namespace SocketManagerUV
