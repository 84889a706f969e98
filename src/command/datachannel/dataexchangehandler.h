#pragma once

#include "command/datachannel/dataexchangedata.h"
#include "command/interface/interactivecmdhandler.h"
#include "core/timercallbackfactory.h"
#include "devopt/cmdvalidator.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace SocketManagerUV {
class ManagedTcpSocket;
class SocketManager;
} // namespace SocketManagerUV

// The per-device TCP channel for bulk content. Callers queue numbered actions; the channel runs
// one at a time: it connects to the device, negotiates an encrypted session when the action may
// use one, sends one request, collects one reply, reports the outcome and closes, then starts the
// next queued request. Every request ends in a report, and none blocks the queue.
//
// Lives in the GUI thread; the socket works in a socket-holder thread and its signals arrive
// queued. A fresh socket serves each exchange, so that a late signal of a closed connection can
// never reach the next one. Logs never carry a key text, a password or a token.
class DataExchangeHandler final : public QObject, public CmdValidator, public DataExchangeData {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataExchangeHandler)

public:
    enum Action {
        e_ActionZeloPasswordResetSet = 1,
        e_ActionZeloConfigurationSet = 2,
        e_ActionHomeScreenConfigUpload = 3,
        e_ActionHomeScreenConfigRetrieve = 4,
        e_ActionModeratorCredentialUpload = 5,
        e_ActionModeratorCredentialRetrieve = 6,
        e_ActionRfidLoginListUpload = 7,
        e_ActionRfidLoginListRetrieve = 8,
        e_ActionRoutingTableUpload = 9,
        e_ActionRoutingTableRetrieve = 10,
        e_ActionRoutingTableStatusRetrieve = 11,
        e_ActionTimeZoneListRetrieve = 12,
        e_ActionZpAlertMsgRetrieve = 13,
        e_ActionZpAlertMsgUpload = 14,
        e_ActionNetworkInfoRetrieve = 15,
        e_ActionFeatureListRetrieve = 16,
        e_ActionAppStatusRetrieve = 17,
        e_ActionAppStatusUpload = 18,
        e_ActionGroupMemberListUpload = 19,
        e_ActionGroupMemberListRetrieve = 20,
        e_ActionGroupMemberListDelete = 21,
        e_ActionGroupBroadcastingStart = 22,
        e_ActionGroupBroadcastingStop = 23,
        e_ActionZpLiveAppStateRetrieve = 24,
        e_ActionDsPlaylistRetrieve = 25,
        e_ActionDsAutoPlaySettingRetrieve = 26,
        e_ActionDsAutoPlaySettingUpload = 27,
    };

    // Report statuses.
    enum Status { StatusTimedOut = 0, StatusStarted = 1, StatusSucceeded = 2, StatusFailed = 3, StatusRefused = 4 };

    static constexpr int DefaultConnectTimeoutMsecs = 5000;
    static constexpr int DefaultExchangeTimeoutMsecs = 7000;

    // Receives every report (owned by the channel), then the callback does.
    using ReplyListener = InteractiveCmdHandler::ReplyListener;
    using ReplyCallback = InteractiveCmdHandler::ReplyCallback;

    // Says whether an action may run in an encrypted session and holds the key text of the
    // device's command-channel session. Owned by the channel.
    class DataCryptoSessionInfoProvider {
    public:
        explicit DataCryptoSessionInfoProvider(const QString &keyText = QString())
            : _keyText(keyText)
        {
        }
        virtual ~DataCryptoSessionInfoProvider() = default;
        Q_DISABLE_COPY_MOVE(DataCryptoSessionInfoProvider)

        virtual bool isDataCryptoSessionAvailableForAction(int action) = 0;
        const QString &keyText() const { return _keyText; }

    private:
        QString _keyText;
    };

    // The password of a signage handshake and what became of it. Owned by the channel.
    class RuntimeAuthDelegate {
    public:
        RuntimeAuthDelegate() = default;
        virtual ~RuntimeAuthDelegate() = default;
        Q_DISABLE_COPY_MOVE(RuntimeAuthDelegate)

        virtual QString userName() { return QString(); }
        virtual QString password() { return QString(); }
        virtual void onAuthAccepted() { }
        virtual void onAuthRejected() { }
    };

    // socketManager null: the process-wide one.
    explicit DataExchangeHandler(QObject *parent = nullptr, SocketManagerUV::SocketManager *socketManager = nullptr);
    ~DataExchangeHandler() override;

    // Queues a request; false when an equal one (ip text, port, action) is already queued.
    bool request(const QString &ip, int port, int action, const QByteArray &data = QByteArray());
    // Action 0: ends the exchange in flight and empties the queue; the action in flight: ends it;
    // any other: drops its first queued request. True when something was ended or dropped.
    bool cancel(int action);

    void setReplyCallback(const ReplyCallback &callback) { _replyCallback = callback; }
    void setReplyListener(ReplyListener *listener);
    void setCryptoInfoProvider(DataCryptoSessionInfoProvider *provider);
    void setRuntimeAuthDelegate(RuntimeAuthDelegate *delegate);
    void setOneTimeAuthDelegate(RuntimeAuthDelegate *delegate);

    // The connect time-out, and the time-out of each later step (negotiation, send, receive).
    void setTimeouts(int connectMsecs, int exchangeMsecs);
    // The time-outs of the handlers made from now on (0 or less: the default); tests shorten them.
    static void setDefaultTimeouts(int connectMsecs, int exchangeMsecs);

    // The action in flight, 0 while idle; and how many requests wait behind it.
    int currentAction() const { return _current.act; }
    int pendingCount() const { return int(_pending.size()); }

    void report(const QString &message, bool error, int status, int optionId, int subOperationId,
        const QByteArray *data);

public Q_SLOTS:
    void slot_defferAct();
    void slot_connected();
    void slot_disconnected();
    void slot_error(int code);
    void slot_messageArrived(const QByteArray &data);
    void slot_appssServiceMssageArrived(const QByteArray &data);
    void slot_dsMessageArrived(const QByteArray &data);
    void slot_onCryptoSessionStateChanged(int state);

private:
    struct _DataExchangeRequest {
        QString ip;
        int port = 0;
        int act = 0;
        QByteArray data;
        bool crypto_available = false;
        QString crypto_key;
    };

    static void timerCallback(void *context);

    void processPendingRequest();
    bool checkPoint(int action);
    void startCurrent();
    bool runsInSession() const;
    void bindSocketSignals(bool bind);
    void sendRequest();
    void closeConnection();
    void cleanUp();
    void releaseSocket();
    void startTimer(int msecs);
    QString statusText(int status, unsigned code) const;
    void reportStatus(int status, unsigned code, const QByteArray *data = nullptr);
    void protocolError();
    void finishDataExchange();
    void finishCollect(const QByteArray &bytes);
    bool awaitsReply() const;
    // Collects reply bytes until a whole header is in.
    bool takeHeader(const QByteArray &chunk, int headerLength);
    RuntimeAuthDelegate *signageAuthDelegate() const;

    _DataExchangeRequest _current;
    QList<_DataExchangeRequest> _pending;
    SocketManagerUV::SocketManager *_socketManager = nullptr;
    SocketManagerUV::ManagedTcpSocket *_socket = nullptr;
    QByteArray _buffer;
    QByteArray _header;
    std::unique_ptr<ReplyListener> _replyListener;
    ReplyCallback _replyCallback;
    std::unique_ptr<RuntimeAuthDelegate> _runtimeAuthDelegate;
    std::unique_ptr<RuntimeAuthDelegate> _oneTimeAuthDelegate;
    qint32 _optionId = -1;
    qint32 _subOperationId = -1;
    qint32 _remaining = 0;
    // The payload a collecting reply announced; bytes beyond it are not delivered.
    qint64 _expected = 0;
    std::shared_ptr<TimerCallbackFactory::TimerCallbackHandler> _timer;
    bool _signageAuth = false;
    bool _scheduled = false;
    bool _closing = false;
    bool _requestSent = false;
    std::unique_ptr<DataCryptoSessionInfoProvider> _cryptoInfoProvider;
    int _connectTimeoutMsecs = DefaultConnectTimeoutMsecs;
    int _exchangeTimeoutMsecs = DefaultExchangeTimeoutMsecs;
};
