#pragma once

#include <QTcpSocket>
#include <QTimer>

// One device connection to the upgrade progress listener. Every read becomes one message: the
// device writes each progress text in one piece and puts no frame around it.
class qurTcpSocket final : public QTcpSocket
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(qurTcpSocket)

public:
    // A connection that stays silent for idleMs is closed, so a stuck device cannot hold a slot.
    qurTcpSocket(QObject *parent, qintptr descriptor, int idleMs);
    ~qurTcpSocket() override;

    int descriptor() const { return m_descriptor; }

Q_SIGNALS:
    void In(QString address, QString text);
    void ClientDisConnect(int descriptor, QString address);

public Q_SLOTS:
    void ReadData();
    void DisConnect();

private:
    int m_descriptor = -1;
    QTimer m_idle;
};
