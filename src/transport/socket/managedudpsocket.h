#pragma once

#include "transport/socket/masocketuiinterface.h"

namespace SocketManagerUV {

// The GUI-thread proxy of a managed UDP socket, handed out by SocketManager::createUdpSocket.
class ManagedUdpSocket final : public MASocketUiInterface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ManagedUdpSocket)

public:
    explicit ManagedUdpSocket(
        ManagedAbstractSocket *inner, int mode = NotDelivered, QObject *parent = nullptr)
        : MASocketUiInterface(inner, UdpSocket, mode, parent)
    {
    }
};

} // namespace SocketManagerUV
