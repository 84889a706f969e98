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
    // A device that has sent one progress text is a device; until then the connection has only
    // the time a request has. Later reads are not judged: a device's text may come in pieces.
    if (m_slots && isProgressText(text))
        m_slots->requestComplete(this);
    Q_EMIT In(peerAddress().toString(), text);
}

bool qurTcpSocket::isProgressText(const QString &text)
{
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash <= 0)
        return false;
    for (qsizetype i = 0; i < hash; ++i) {
        if (!text.at(i).isDigit())
            return false;
    }
    return true;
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
