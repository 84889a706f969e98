#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>

#include "peers/device/simulateddevicestate.h"

class QTimer;
class QUdpSocket;
class SimulatedDataChannel;
class SimulatedDeviceRestApi;
class SimulatedUpgradeService;

// A device of the fleet on its own loopback address 127.0.0.N, listening on the legacy command
// port. It runs the device's side of the crypto-session negotiation (challenge, check of the
// answer, approval with a token) for every peer that asks, unwraps the enveloped datagrams of
// approved peers and reports every datagram it hears. It answers the legacy requests from its
// state (SimulatedDeviceState, which its other channels share), resets its upgrade database on
// the upgrade port, and after an app upgrade starts it sends its progress texts over TCP to the
// requester's progress port. Lives in the thread that made it.
class SimulatedDevice final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatedDevice)

public:
    static constexpr quint16 CommandPort = 20141;
    static constexpr quint16 UpgradePort = 20301;
    static constexpr quint16 DefaultProgressPort = 20193;
    static constexpr quint16 UpgradeServicePort = 9444;

    explicit SimulatedDevice(QObject *parent = nullptr);
    ~SimulatedDevice() override;

    // Binds 127.0.0.N on the command and upgrade ports, trying addresses from a random N until
    // one is free.
    bool start();
    // Binds the given loopback address, or fails.
    bool start(const QHostAddress &address);
    QHostAddress address() const { return _address; }
    // The upgrade web service over HTTPS on the device's own address, answering from its state;
    // after start. The upgrade port also answers the device-info, password-state and password
    // queries (commands 1 to 3) from the state, with the device's RSA key.
    bool startUpgradeService(quint16 port = UpgradeServicePort);
    SimulatedUpgradeService *upgradeService() const { return _upgradeService.get(); }
    // The device's TCP data channel beside the legacy one, on the same address, in the same
    // thread; after start. Null until started.
    bool startDataChannel();
    SimulatedDataChannel *dataChannel() const { return _dataChannel.get(); }
    // The device's HTTPS REST API on its own address and this port, answering from its state
    // with the device password; after start.
    bool startRestApi(quint16 port);
    SimulatedDeviceRestApi *restApi() const { return _restApi.get(); }

    std::shared_ptr<SimulatedDeviceState> sharedState() const { return _state; }
    SimulatedDeviceState &state() { return *_state; }
    void setState(std::shared_ptr<SimulatedDeviceState> state) { _state = std::move(state); }
    // Off: the device only reports what it hears (tests that play the device's answers).
    void setAnswersLegacyRequests(bool answers) { _answers = answers; }
    // Where the program listens for progress texts, and the pause between two texts.
    void setProgressPort(quint16 port) { _progressPort = port; }
    void setProgressInterval(int msecs) { _progressIntervalMs = msecs; }

    // The base key text that the device shares with the program; empty: no crypto sessions.
    void setSessionKeyText(const QString &base) { _base = base; }
    QString sessionKeyText() const { return _base; }
    void setSessionToken(const QString &token) { _token = token; }
    void setChallengeQuestion(const QByteArray &question) { _question = question; }
    // The device stays silent to the next count establish requests, as if they were lost.
    void dropEstablishRequests(int count) { _dropRequests = count; }
    // A plain request from a peer whose session is approved ends that session and is answered
    // plain; with keeps set the device holds the session and envelopes its answer, as firmware
    // that rides out a short outage does.
    void setKeepsSessionOnPlainRequest(bool keeps) { _keepsSession = keeps; }
    // A silent device hears nothing on its command port, as if its network were down.
    void setSilent(bool silent) { _silent = silent; }

    int establishRequestCount() const { return _establishRequests; }
    bool isApproved(const QHostAddress &host, quint16 port) const;

    // One legacy datagram to a peer: enveloped (command 0, fresh key id) once the peer's session
    // is approved, plain otherwise.
    void sendDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port);
    void sendRaw(const QByteArray &bytes, const QHostAddress &host, quint16 port);
    // A status report of the device's state (id, name, Wi-Fi mode, SSID, addresses, MACs,
    // version) from its own address, once or every intervalMs until stopped.
    static QByteArray statusReport(const SimulatedDeviceState &state);
    // A payload framed as a status-report datagram: total length, 'P', two zero bytes, payload
    // length. The payload is taken as it is, so tests can frame malformed ones too.
    static QByteArray statusReportDatagram(const QByteArray &payload);
    void sendStatusReport(const QHostAddress &host, quint16 port);
    void startStatusReports(const QHostAddress &host, quint16 port, int intervalMs);
    void stopStatusReports();
    // From the upgrade port.
    void sendUpgradeRaw(const QByteArray &bytes, const QHostAddress &host, quint16 port);

Q_SIGNALS:
    void establishRequestReceived(const QHostAddress &host, quint16 port);
    void challengeSent(const QHostAddress &host, quint16 port);
    void answerRejected(const QHostAddress &host, quint16 port);
    void sessionApproved(const QHostAddress &host, quint16 port);
    // A legacy datagram; encrypted with the token it carried when it came in the envelope.
    void datagramReceived(const QByteArray &datagram, bool encrypted, const QString &token,
        const QHostAddress &host, quint16 port);
    // Every buffer as it arrived.
    void rawReceived(const QByteArray &bytes, const QHostAddress &host, quint16 port);
    void upgradeRequestReceived(const QByteArray &bytes, const QHostAddress &host, quint16 port);
    // A progress text written to the program, and the end of the progress connection.
    void progressSent(const QString &text);
    void progressFinished();

private:
    struct PeerSession {
        quint16 challengeKeyId = 0;
        QByteArray question;
        bool approved = false;
    };

    bool bind(const QHostAddress &address);
    void onReadyRead();
    void onUpgradeReadyRead();
    void answer(const QByteArray &datagram, const QHostAddress &host, quint16 port);
    void sendUpgradeProgress(const QHostAddress &host);
    void handle(const QByteArray &bytes, const QHostAddress &host, quint16 port);
    static QString peerName(const QHostAddress &host, quint16 port);
    static quint16 freshKeyId();

    QUdpSocket *_socket = nullptr;
    QUdpSocket *_upgradeSocket = nullptr;
    QHostAddress _address;
    std::shared_ptr<SimulatedDeviceState> _state = std::make_shared<SimulatedDeviceState>();
    bool _answers = true;
    quint16 _progressPort = DefaultProgressPort;
    int _progressIntervalMs = 20;
    QTimer *_reportTimer = nullptr;
    QString _base;
    QString _token = QStringLiteral("tok");
    QByteArray _question = QByteArrayLiteral("device question 0123456789");
    int _dropRequests = 0;
    int _establishRequests = 0;
    bool _keepsSession = false;
    bool _silent = false;
    QHash<QString, PeerSession> _peers;
    std::unique_ptr<SimulatedUpgradeService> _upgradeService;
    std::unique_ptr<SimulatedDataChannel> _dataChannel;
    std::unique_ptr<SimulatedDeviceRestApi> _restApi;
};
