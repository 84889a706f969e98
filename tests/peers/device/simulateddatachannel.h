#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;
class QTimer;

// A device's TCP data channel on its own loopback address 127.0.0.N, on the device's fixed ports:
// data-exchange frames on 20131 and 20132, app-service frames on 20194, signage texts on 20110.
// Written from the wire formats alone. With a base key text set it requires the extend-protocol
// session (challenge, answer check, approval with a token) on the frame ports; with a signage
// password set it requires the signage password handshake. It keeps the content it receives and
// answers retrieves with it, and tests can script odd answers. Lives in the thread that made it.
class SimulatedDataChannel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatedDataChannel)

public:
    static constexpr quint16 DataPort = 20131;
    static constexpr quint16 SecondDataPort = 20132;
    static constexpr quint16 AppServicePort = 20194;
    static constexpr quint16 SignagePort = 20110;

    struct Request {
        quint16 port = 0;
        int optionId = -1;
        int subOperationId = -1;
        int argument = 0;
        QByteArray payload; // the frame's payload, or the whole text of a signage command
        bool encrypted = false;
    };

    explicit SimulatedDataChannel(QObject *parent = nullptr);
    ~SimulatedDataChannel() override;

    // Listens on all four ports of address; start() picks a free 127.0.0.N.
    bool start(const QHostAddress &address);
    bool start();
    // Stops listening: connections to the ports are refused from now on.
    void stop();
    bool isListening() const { return !_servers.isEmpty(); }
    QHostAddress address() const { return _address; }

    void setSessionKeyText(const QString &base) { _base = base; }
    // With a base key text set, the data-exchange ports still take plain frames and only the
    // app-service port requires the session: a device whose feature list names no data-port
    // encryption. A console that opens a session on a data port all the same gets it there.
    void setPlainDataPorts(bool plain) { _plainDataPorts = plain; }
    void setSessionToken(const QString &token) { _token = token; }
    void setChallengeQuestion(const QByteArray &question) { _question = question; }
    // The challenge goes out in two writes, apart in time.
    void setSplitChallenge(bool split) { _splitChallenge = split; }
    void setSignagePassword(const QString &password) { _signagePassword = password; }
    void setAcceptAnySignagePassword(bool accept) { _acceptAnyPassword = accept; }

    // What the device holds for a retrieve, by option and sub-operation id. Uploads replace the
    // content of their retrieve as well as their own, except an app-store change to a listed
    // app store: it changes the named apps' enable states and answers with those apps.
    void setContent(int optionId, int subOperationId, const QByteArray &content);
    QByteArray content(int optionId, int subOperationId) const;
    void setAppState(char first, char second);
    // An error code in the answers to app-service changes (0: none).
    void setAppServiceError(int code) { _appServiceError = code; }
    // The device's error number in every signage answer, "[ERROR]" and the number after the
    // command's own prefix (0: none). 91111 says that the cloud manages the device's signage.
    void setSignageError(int number) { _signageError = number; }

    // The next answer, verbatim, in place of the device's own: a frame on the frame ports (wrapped
    // when in a session), a text on the signage port (packed when the handshake ran).
    void setNextReply(const QByteArray &reply)
    {
        _nextReply = reply;
        _hasNextReply = true;
    }
    // Answers leave in this many pieces, apart in time (in a session: that many packets, each
    // written in two halves).
    void setReplyPieces(int pieces) { _replyPieces = qMax(1, pieces); }
    // Reads requests but never answers them.
    void setSilent(bool silent) { _silent = silent; }
    // Everything the device writes, its negotiation included, leaves one byte per write, so that
    // the program reads packets in many pieces.
    void setOneBytePerWrite(bool on) { _oneBytePerWrite = on; }
    // The packets of one answer leave together in one write (in a session, with two or more
    // reply pieces); a signage answer is preceded, in the same write, by a notice that is no
    // reply.
    void setGluedWrites(bool on) { _gluedWrites = on; }

    // One envelope of either layout under keyId: what the device sends, and what tests feed the
    // program's session handlers.
    static QByteArray envelope(bool appService, const QString &base, int command, quint16 keyId,
        const QByteArray &plain);

    const QList<Request> &requests() const { return _requests; }
    const QStringList &signagePasswords() const { return _signagePasswords; }
    int connectionCount() const { return _connectionCount; }

Q_SIGNALS:
    void requestReceived(quint16 port);
    void sessionApproved(quint16 port);
    void answerRejected(quint16 port);
    void tokenRejected(quint16 port);
    void envelopeRejected(quint16 port);
    // A hub record was stored (record: the stored one) or deleted (record: empty).
    void hubRecordChanged(const QByteArray &record);
    // A session start (started) or stop was accepted; hubRecord: the hub record the device holds.
    void sessionChanged(bool started, const QByteArray &hubRecord);

private:
    struct Connection;

    void onNewConnection(QTcpServer *server, quint16 port);
    void onReadyRead(Connection *connection);
    void readSessionPackets(Connection *connection);
    void readFrames(Connection *connection, QByteArray &bytes, bool encrypted);
    void readSignage(Connection *connection);
    void handleDataFrame(Connection *connection, const QByteArray &frame, bool encrypted);
    void handleAppssFrame(Connection *connection, const QByteArray &frame, bool encrypted);
    QByteArray signageAnswer(const QByteArray &command);
    void sendFrame(Connection *connection, const QByteArray &frame);
    void sendPieces(QTcpSocket *socket, const QList<QByteArray> &pieces);
    // Every write of the device goes through here.
    void writeOut(QTcpSocket *socket, const QByteArray &bytes);
    void trickle();
    bool takeNextReply(QByteArray &reply);
    bool inSession(Connection *connection) const;
    // Records a frame request; false when it is answered already (scripted) or not at all.
    bool answersOwnRequest(Connection *connection, const Request &request);

    QHostAddress _address;
    QList<QTcpServer *> _servers;
    QString _base;
    bool _plainDataPorts = false;
    QString _token = QStringLiteral("dx-token");
    QByteArray _question = QByteArrayLiteral("data channel question 42");
    bool _splitChallenge = false;
    QString _signagePassword;
    bool _acceptAnyPassword = false;
    QHash<int, QByteArray> _content;
    char _appState[2] = { 1, 0 };
    int _appServiceError = 0;
    int _signageError = 0;
    QByteArray _nextReply;
    bool _hasNextReply = false;
    int _replyPieces = 1;
    bool _silent = false;
    bool _oneBytePerWrite = false;
    bool _gluedWrites = false;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> _trickling; // bytes still to write, in order
    QTimer *_trickleTimer = nullptr;
    QList<Request> _requests;
    QStringList _signagePasswords;
    int _connectionCount = 0;
};
