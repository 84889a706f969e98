#pragma once

#include <QString>
#include <QTcpSocket>
#include <QTimer>

class ListenerSlots;

// One device connection to the upgrade progress listener. Every read becomes one message: the
// device writes each progress text in one piece and puts no frame around it.
class qurTcpSocket final : public QTcpSocket
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(qurTcpSocket)

public:
    // A connection that stays silent for idleMs is closed, so a stuck device cannot hold a slot.
    // listenerSlots, the listener's share-out of connections, learns when the connection moves; it
    // outlives the socket.
    qurTcpSocket(QObject *parent, qintptr descriptor, int idleMs, ListenerSlots *listenerSlots = nullptr);
    ~qurTcpSocket() override;

    // The descriptor the connection was accepted on, for the log; -1 once it has been reported.
    int descriptor() const { return m_descriptor; }
    // Logs why and closes; DisConnect follows.
    void drop(const QString &reason);

Q_SIGNALS:
    void In(QString address, QString text);
    void ClientDisConnect(int descriptor, QString address);

public Q_SLOTS:
    void ReadData();
    void DisConnect();

private:
    int m_descriptor = -1;
    QTimer m_idle;
    ListenerSlots *m_slots = nullptr;
};
