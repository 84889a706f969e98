#pragma once

#include "transport/socket/masocketuiinterface.h"

namespace SocketManagerUV {

// The GUI-thread proxy of a managed TCP socket, handed out by SocketManager::createTcpSocket.
class ManagedTcpSocket final : public MASocketUiInterface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ManagedTcpSocket)

public:
    explicit ManagedTcpSocket(
        ManagedAbstractSocket *inner, int mode = NotDelivered, QObject *parent = nullptr)
        : MASocketUiInterface(inner, TcpSocket, mode, parent)
    {
    }
};

} // namespace SocketManagerUV
