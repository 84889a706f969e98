#pragma once

#include "legacy/zeloupgradecommunicationcmd.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

namespace SocketManagerUV {
class ManagedUdpSocket;
class SocketManager;
} // namespace SocketManagerUV

// The channel to a device's upgrade service on UDP port 20301: datagrams with an 8-byte header
// (32-bit big-endian total length, option, sub-operation, argument, 0) and no crypto session.
// The program sends one request on it, the reset of the device's upgrade database. Replies are
// taken only from the target address, one per readyRead(). Lives in the thread that made it.
class ZeloUpgradeCommunication final : public QObject, public ZeloUpgradeCommunicationCmd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZeloUpgradeCommunication)

public:
    static constexpr quint16 DevicePort = 20301;
    static constexpr int HeaderLength = 8;
    static constexpr int BufferSize = 255;
    static constexpr int MaxPayloadLength = BufferSize - HeaderLength;

    enum LastError { NoError = 0, SendFailed = 3, InvalidIp = 15, RequestTooLong = 16 };

    // Takes its socket from the process-wide socket manager unless one is given.
    explicit ZeloUpgradeCommunication(QObject *parent = nullptr, SocketManagerUV::SocketManager *manager = nullptr);
    ~ZeloUpgradeCommunication() override;

    void setTargetIp(const QString &ip) { _targetIp = ip; }
    QString targetIp() const { return _targetIp; }
    int lastError() const { return _lastError; }

    // A payload longer than MaxPayloadLength is refused with RequestTooLong and s_send_fail.
    void sendRequest(const QString &ip, int option, int subOperation, int argument, const QByteArray &payload);
    void sendZeloUpgradeResetDbSet();

Q_SIGNALS:
    void s_send_fail();
    // Declared for the callers' common wiring; this channel never emits it.
    void s_PROTOCOL_END();
    void s_REPLY(int option, int subOperation, int argument, QByteArray payload);

public Q_SLOTS:
    void processPendingDatagrams();

private:
    SocketManagerUV::ManagedUdpSocket *_socket = nullptr;
    const quint16 _port = DevicePort;
    QString _targetIp;
    std::array<char, BufferSize> _buffer {};
    int _lastError = NoError;
};
