#pragma once

#include "legacy/communicationrequests.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <array>

class qurTcpServer;

namespace SocketManagerUV {
class ManagedUdpSocket;
class SocketManager;
} // namespace SocketManagerUV

// The legacy command channel of one device: single UDP datagrams [length][option][sub-operation]
// [argument][payload] to and from the device's port 20141. Every request goes through one of the
// two sendRequest forms; the outcome is lastError(), read right after the call, and s_send_fail
// when the datagram could not be written. Each reply datagram becomes at most one s_REPLY item,
// always followed by s_PROTOCOL_END, plus the identity signals. Replies are taken only from the
// device's address and port. A request that does not fit the length byte is refused whole, never
// cut. While the socket negotiates a crypto session nothing is sent but the presence queries
// (isPresenceQuery), which go out plain until the session is established. A device may keep a
// session after we ended ours (it went silent for a while) and envelope its replies to our plain
// requests: those are read with the key of the last session until a new one is negotiated.
// GUI thread only.
class Communication final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Communication)

public:
    static constexpr quint16 DevicePort = 20141;
    static constexpr int MaxDatagramLength = 255;
    static constexpr int HeaderLength = 4;
    static constexpr int MaxPayloadLength = MaxDatagramLength - HeaderLength;
    static constexpr int ReceiveBufferSize = 256;

    enum LastError {
        NoError = 0,
        SendFailed = 3,
        CryptoSessionNegotiating = 14,
        InvalidIp = 15,
        // The datagram would be longer than its length byte can count; nothing was sent.
        RequestTooLong = 16,
        // A builder's arguments name no request of the device; nothing was sent.
        InvalidArgument = 17,
    };

    // Takes its socket from the process-wide socket manager unless one is given.
    explicit Communication(QObject *parent = nullptr, SocketManagerUV::SocketManager *manager = nullptr);
    ~Communication() override;

    // Stops a running crypto session when the address changes away from a non-empty one. The
    // text is checked at the next send, not here.
    void setDeviceIp(const QString &ip);
    // False when no socket could be had (the descriptor budget was spent): nothing is sent.
    bool hasSocket() const { return _socket != nullptr; }
    QString deviceIp() const { return _deviceIp; }
    int lastError() const { return _lastError; }
    // The proxy of the channel's socket, for code that watches or feeds it directly; it stays the
    // channel's. Null when the socket layer had none to give.
    SocketManagerUV::ManagedUdpSocket *socket() const { return _socket; }

    // The upgrade progress listener that every channel shares. Its port is taken when the first
    // channel is made (0: any free port, then read it from the server).
    static void setUpgradeProgressPort(quint16 port);
    static qurTcpServer *upgradeProgressServer();

    // Payload form: at most MaxPayloadLength bytes of payload.
    void sendRequest(const QString &ip, int option, int subOperation, int argument, const QByteArray &payload);
    // Text form: one [n][UTF-8 bytes] item per non-empty text, then one zero byte.
    void sendRequest(const QString &ip, int option, int subOperation, int argument, const QString &text1,
                     const QString &text2, const QString &text3);

    // The queries that tell whether the device is there; they are not held back while the crypto
    // session negotiates.
    static bool isPresenceQuery(int option, int subOperation);

    void startDataCryptoSession(const QString &keyText);
    void stopDataCryptoSession();
    bool hasDataCryptoSession() const;
    int cryptoState() const;
    // How often negotiation packets are resent; the socket layer's default unless set.
    void setCryptoSessionResendInterval(int msecs);

    // The requests, one builder each. Flags travel inverted (0 on, 1 off) except in
    // sendHdmiCecSet; callers of sendMiracastGooglecastSet and sendLoginSettingSet pass the
    // argument byte already inverted.
#define ZELO_LEGACY_DECLARE_PLAIN(name, option, sub) void name();
#define ZELO_LEGACY_DECLARE_VALUE(name, option, sub) void name(int value);
#define ZELO_LEGACY_DECLARE_FLAG(name, option, sub) void name(bool flag);
#define ZELO_LEGACY_DECLARE_CHOICE(name, option, whenTrue, whenFalse) void name(bool choice);
#define ZELO_LEGACY_DECLARE_UTF8(name, option, sub) void name(const QString &text);
    ZELO_LEGACY_PLAIN_REQUESTS(ZELO_LEGACY_DECLARE_PLAIN)
    ZELO_LEGACY_VALUE_REQUESTS(ZELO_LEGACY_DECLARE_VALUE)
    ZELO_LEGACY_FLAG_REQUESTS(ZELO_LEGACY_DECLARE_FLAG)
    ZELO_LEGACY_CHOICE_REQUESTS(ZELO_LEGACY_DECLARE_CHOICE)
    ZELO_LEGACY_UTF8_REQUESTS(ZELO_LEGACY_DECLARE_UTF8)
#undef ZELO_LEGACY_DECLARE_PLAIN
#undef ZELO_LEGACY_DECLARE_VALUE
#undef ZELO_LEGACY_DECLARE_FLAG
#undef ZELO_LEGACY_DECLARE_CHOICE
#undef ZELO_LEGACY_DECLARE_UTF8

    void sendDeviceNameSet(const QString &name);
    void sendWifiSettingSetChannel(int channel, bool lanBridge);
    // SET2 with the password enciphered under keyText when one is given, else SET in the clear.
    void sendSettingsPasswordSet(const QString &password, const QString &keyText);
    void sendModeratorCredentialQuery();
    void sendWifiSettingSetClient(const QString &ssid, const QString &password, int security, const QString &identity);
    // A time of day or 127/127 (no daily reboot) sets the schedule; 255/255 reboots at once;
    // any other pair is refused with InvalidArgument, so a bad value never reboots a device.
    void sendResetDeviceSetSchedule(quint8 hour, quint8 minute);
    void sendHdmiCecSet(bool flag);
    // [output][enabled outputs], as MY_AUDIO_SETTING_OUTPUT_DATA::toByteArray makes it.
    void sendAudioSettingSetOutput(const QByteArray &payload);
    void sendDeviceSleepTimerSetIdleTimeout(int value);
    // Sends nothing, and leaves lastError as it was, for an empty list.
    void sendDeviceSleepTimerSetClockList(const QByteArray &packedClocks);

    // The user texts of upgrade states and of the device's error codes. Empty for a state the
    // device does not define.
    static QString getUpgradeStatusMsg(unsigned state);
    static QString getDeviceErrorMsg(unsigned code);

Q_SIGNALS:
    void sig_dataCryptoSessionStateChanged(int state);
    void s_send_fail();
    void s_PROTOCOL_END();
    void s_REPLY(int option, int subOperation, int argument, QByteArray payload);
    void s_DeviceID(QString deviceId, char flag);
    void s_DeviceVersion(QString version);
    void s_DeviceType(int deviceType);

public Q_SLOTS:
    void processPendingDatagrams();
    void slot_incommingUpgradeMsg(QString address, QString text);

private:
    QHostAddress addressOf(const QString &ip) const;
    bool refuse(const QString &ip, int option, int subOperation, int argument, bool logBlocked);
    void write(const QHostAddress &host, const QByteArray &datagram, bool textForm, int subOperation, int argument);
    void tooLong(int option, int subOperation);
    void sendOperation(int option, int subOperation, int argument);
    void handleItem(int option, int subOperation, int argument, const QByteArray &payload, int length);
    bool unwrapFromEndedSession(int size, QByteArray &plain) const;

    static qurTcpServer *s_upgradeServer;
    static quint16 s_upgradeProgressPort;

    // Room for a whole enveloped datagram too, which is longer than a plain one by its header.
    std::array<char, ReceiveBufferSize + 8> _buffer {};
    SocketManagerUV::ManagedUdpSocket *_socket = nullptr;
    // Every device's channel listens to the one upgrade server: dropping that listener by its
    // handle costs nothing, by sender and receiver a walk over every channel's connection.
    QMetaObject::Connection _upgradeListener;
    const quint16 _devicePort = DevicePort;
    QString _deviceIp;
    QHostAddress _deviceAddress;
    // The base key text of the last session started with this device; kept after the session
    // ends, so that replies the device still envelopes can be read.
    QString _sessionKeyText;
    int _lastError = NoError;
};
