#include "legacy/qurtcpsocket.h"

#include <QDebug>

#include "core/listenerslots.h"

qurTcpSocket::qurTcpSocket(QObject *parent, qintptr descriptor, int idleMs, ListenerSlots *listenerSlots)
    : QTcpSocket(parent), m_descriptor(int(descriptor)), m_slots(listenerSlots)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] { abort(); DisConnect(); });
    connect(this, &QTcpSocket::readyRead, this, &qurTcpSocket::ReadData);
    connect(this, &QTcpSocket::disconnected, this, &qurTcpSocket::DisConnect);
    m_idle.start();
}

qurTcpSocket::~qurTcpSocket()
{
    // The base destructor still closes the connection and emits disconnected(); by then this
    // part of the object is gone, so nothing of it may be called.
    disconnect(this, nullptr, this, nullptr);
}

void qurTcpSocket::ReadData()
{
    m_idle.start();
    const QByteArray bytes = readAll();
    const qsizetype zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    // Whether the sender is a device is the listener's to judge (by address): a text buys
    // nothing, but a connection that moves is not idle.
    if (m_slots)
        m_slots->touch(this);
    Q_EMIT In(peerAddress().toString(), text);
}

void qurTcpSocket::drop(const QString &reason)
{
    if (m_descriptor < 0)
        return;
    qWarning().noquote() << "qurTcpSocket: closing the connection of"
                         << QStringLiteral("%1:%2").arg(peerAddress().toString()).arg(peerPort()) << "-" << reason;
    abort();
    DisConnect();
}

void qurTcpSocket::DisConnect()
{
    if (m_descriptor < 0)
        return; // already reported (idle drop followed by disconnected())
    m_idle.stop();
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    Q_EMIT ClientDisConnect(descriptor, peerAddress().toString());
    deleteLater();
}
