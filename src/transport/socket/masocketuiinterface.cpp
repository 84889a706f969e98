#include "transport/socket/masocketuiinterface.h"

#include "transport/socket/managedabstractsocket.h"

#include "transport/socket/socketlog.h"

#include <cstring>

namespace SocketManagerUV {

MASocketUiInterface::MASocketUiInterface(
    ManagedAbstractSocket *inner, int socketType, int mode, QObject *parent)
    : QObject(parent)
    , _inner(inner)
    , _socketType(socketType)
{
    if (inner) {
        connect(inner, &ManagedAbstractSocket::bytesWritten, this, &MASocketUiInterface::bytesWritten);
        connect(inner, &ManagedAbstractSocket::error, this, &MASocketUiInterface::error);
        connect(inner, &ManagedAbstractSocket::connected, this, &MASocketUiInterface::connected);
        connect(inner, &ManagedAbstractSocket::disconnected, this, &MASocketUiInterface::disconnected);
        connect(inner, &ManagedAbstractSocket::aboutToClose, this, &MASocketUiInterface::aboutToClose);
        connect(inner, &ManagedAbstractSocket::dataCryptoSessionStateChanged, this,
            &MASocketUiInterface::slot_dataCryptoSessionStateChanged);
    }
    setIncomingDataMode(mode);
}

MASocketUiInterface::~MASocketUiInterface()
{
    if (ManagedAbstractSocket *inner = _inner.data()) {
        disconnect(inner, nullptr, this, nullptr);
        inner->destroyLater();
    }
    _datagrams.clear();
}

ManagedSocketInterface *MASocketUiInterface::socketInterface() const
{
    return _inner.data();
}

void MASocketUiInterface::setIncomingDataMode(int mode)
{
    _datagrams.clear();
    disconnect(_dataRelay);
    _dataRelay = {};
    _incomingDataMode = mode;
    connectDataRelay();
}

void MASocketUiInterface::connectDataRelay()
{
    ManagedAbstractSocket *inner = _inner.data();
    if (!inner)
        return;
    if (_incomingDataMode == DatagramQueue)
        _dataRelay = connect(
            inner, &ManagedAbstractSocket::incommingData, this, &MASocketUiInterface::slot_incommingData);
    else if (_incomingDataMode == StreamRelay)
        _dataRelay = connect(inner, &ManagedAbstractSocket::incommingData, this,
            [this](const QByteArray &data, const QHostAddress &, quint16) { Q_EMIT incommingData(data); });
}

qint64 MASocketUiInterface::readDatagram(char *data, qint64 maxSize, QHostAddress *address, quint16 *port)
{
    if (_datagrams.isEmpty())
        return 0;
    const Datagram datagram = _datagrams.takeFirst();
    const qint64 length = qBound<qint64>(0, maxSize, datagram.data.size());
    if (length > 0 && data)
        std::memcpy(data, datagram.data.constData(), static_cast<size_t>(length));
    if (address)
        *address = datagram.sender;
    if (port)
        *port = datagram.port;
    return length;
}

int MASocketUiInterface::pendingDatagramSize() const
{
    return _datagrams.isEmpty() ? 0 : static_cast<int>(_datagrams.first().data.size());
}

void MASocketUiInterface::slot_incommingData(const QByteArray &data, const QHostAddress &sender, quint16 port)
{
    _datagrams.append(Datagram { data, sender, port });
    Q_EMIT readyRead();
}

void MASocketUiInterface::slot_dataCryptoSessionStateChanged(int state)
{
    _cryptoState = state;
    Q_EMIT dataCryptoSessionStateChanged(state);
}

void MASocketUiInterface::setCryptoSessionHandlerCreator(CryptoSessionHandlerCreator creator)
{
    if (ManagedAbstractSocket *inner = _inner.data())
        QMetaObject::invokeMethod(
            inner, [inner, creator] { inner->setCryptoSessionHandlerCreator(creator); }, Qt::AutoConnection);
}

void MASocketUiInterface::setCryptoSessionResendInterval(int msecs)
{
    if (ManagedAbstractSocket *inner = _inner.data())
        QMetaObject::invokeMethod(
            inner, [inner, msecs] { inner->setCryptoSessionResendInterval(msecs); }, Qt::AutoConnection);
}

void MASocketUiInterface::queueCryptoSessionControl(
    const QString &keyText, const QHostAddress &host, quint16 port, int control)
{
    if (ManagedAbstractSocket *inner = _inner.data())
        QMetaObject::invokeMethod(inner, "slot_dataCryptoSessionCtl", Qt::AutoConnection, Q_ARG(QString, keyText),
            Q_ARG(QHostAddress, host), Q_ARG(quint16, port), Q_ARG(int, control));
}

bool MASocketUiInterface::startDataCryptoSession(const QHostAddress &host, quint16 port, const QString &keyText)
{
    qCDebug(lcSocket) << "startDataCryptoSession";
    if (_socketType != UdpSocket || host.isNull() || port == 0)
        return false;
    queueCryptoSessionControl(keyText, host, port, ManagedAbstractSocket::CryptoStart);
    return true;
}

bool MASocketUiInterface::startDataCryptoSessionWithPeer(const QString &keyText)
{
    if (_socketType != TcpSocket)
        return false;
    queueCryptoSessionControl(keyText, QHostAddress(), 0, ManagedAbstractSocket::CryptoStartWithPeer);
    return true;
}

void MASocketUiInterface::stopDataCryptoSession()
{
    queueCryptoSessionControl(QString(), QHostAddress(), 0, ManagedAbstractSocket::CryptoStop);
}

void MASocketUiInterface::setCryptoSessionKey(const QString &keyText)
{
    queueCryptoSessionControl(keyText, QHostAddress(), 0, ManagedAbstractSocket::CryptoSetKey);
}

void MASocketUiInterface::clearCryptoSessionKey()
{
    setCryptoSessionKey(QString());
}

} // namespace SocketManagerUV
