#pragma once

#include <QTcpServer>

class DeviceManager;

// Answers "getlist" on a TCP connection with the device list of the manager it was given, as a
// small XML document. The manager must outlive the server. GUI thread only.
class cmdTcpServer final : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 20191;

    explicit cmdTcpServer(DeviceManager *manager, QObject *parent = nullptr);
    ~cmdTcpServer() override;

Q_SIGNALS:
    void ClientExit(int code, QString reason);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    Q_DISABLE_COPY_MOVE(cmdTcpServer)

    DeviceManager *_manager = nullptr;
};
