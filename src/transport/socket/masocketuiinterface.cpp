/*
 * Carries traffic between the thread a socket's user works in and the worker thread behind it.
 * Worker signals come up through relay(), which turns an emission into a call queued for the
 * proxy's thread; crypto commands go down as closures handed to inWorkerThread(). Incoming data
 * has one replaceable relay, picked by the mode, and in datagram mode it waits in a list until
 * readDatagram() takes it. Relays and commands quietly do nothing when there is no worker half.
 */
#include "transport/socket/masocketuiinterface.h"

#include "transport/socket/managedabstractsocket.h"

#include "transport/socket/socketlog.h"

#include <QMetaMethod>

#include <cstring>

namespace SocketManagerUV {

MASocketUiInterface::MASocketUiInterface(
    ManagedAbstractSocket *inner, int socketType, int mode, QObject *parent)
    : QObject(parent)
    , _inner(inner)
    , _socketType(socketType)
    , _queue(ThreadCallQueue::of(thread()))
{
    if (inner) {
        relay(&ManagedAbstractSocket::error, [this](int code) { Q_EMIT error(code); });
        relay(&ManagedAbstractSocket::connected, [this] { Q_EMIT connected(); });
        relay(&ManagedAbstractSocket::disconnected, [this] { Q_EMIT disconnected(); });
        relay(&ManagedAbstractSocket::aboutToClose, [this] { Q_EMIT aboutToClose(); });
        // Goes through the slot rather than straight to the signal, so that cryptoState() is
        // updated as well.
        relay(&ManagedAbstractSocket::dataCryptoSessionStateChanged,
            [this](int state) { slot_dataCryptoSessionStateChanged(state); });
    }
    setIncomingDataMode(mode);
}

MASocketUiInterface::~MASocketUiInterface()
{
    // Calls already posted still carry this liveness, so it is cleared first to keep them from
    // reaching a proxy that is being torn down. The disconnect then stops new ones, and only after
    // that is the worker half told to go.
    _liveness->clear();
    if (ManagedAbstractSocket *inner = _inner.data()) {
        disconnect(inner, nullptr, this, nullptr);
        inner->destroyLater();
    }
    _datagrams.clear();
}

// The connected lambda holds its own copies of the queue and the liveness, so it reads no member
// of the proxy in the worker's thread. Arguments are taken by value because the posted call runs
// after the emission has returned.
template <typename Signal, typename Forward>
QMetaObject::Connection MASocketUiInterface::relay(Signal signal, Forward forward)
{
    ManagedAbstractSocket *inner = _inner.data();
    if (!inner || !_queue)
        return {};
    // Runs in the worker's thread and only queues: the proxy is touched in its own thread, and
    // only while it lives.
    return connect(
        inner, signal, this,
        [queue = _queue, liveness = _liveness, forward](auto... arguments) {
            queue->post(liveness, [forward, arguments...] { forward(arguments...); });
        },
        Qt::DirectConnection);
}

// Qt calls this when something connects to a signal of this object. Once the relay exists, later
// listeners share it: a second one would report a write of 100 bytes as two signals of 100.
void MASocketUiInterface::connectNotify(const QMetaMethod &signal)
{
    // Listeners connect in the proxy's thread, before the writes whose counts they wait for.
    if (signal != QMetaMethod::fromSignal(&MASocketUiInterface::bytesWritten) || _bytesWrittenRelay)
        return;
    _bytesWrittenRelay = relay(&ManagedAbstractSocket::bytesWritten, [this](qint64 bytes) { Q_EMIT bytesWritten(bytes); });
}

ManagedSocketInterface *MASocketUiInterface::socketInterface() const
{
    return _inner.data();
}

void MASocketUiInterface::setIncomingDataMode(int mode)
{
    _datagrams.clear();
    // The old relay has to go before the new one is made; otherwise a switch from DatagramQueue to
    // StreamRelay would leave both connected, and a packet would be queued and emitted.
    disconnect(_dataRelay);
    _dataRelay = {};
    _incomingDataMode = mode;
    connectDataRelay();
}

// With NotDelivered, or a value outside the enum, no relay is made and incoming data costs this
// thread nothing. StreamRelay drops the sender and port, DatagramQueue keeps them.
void MASocketUiInterface::connectDataRelay()
{
    if (_incomingDataMode == DatagramQueue)
        _dataRelay = relay(&ManagedAbstractSocket::incommingData,
            [this](const QByteArray &data, const QHostAddress &sender, quint16 port) {
                slot_incommingData(data, sender, port);
            });
    else if (_incomingDataMode == StreamRelay)
        _dataRelay = relay(&ManagedAbstractSocket::incommingData,
            [this](const QByteArray &data, const QHostAddress &, quint16) { Q_EMIT incommingData(data); });
}

qint64 MASocketUiInterface::readDatagram(char *data, qint64 maxSize, QHostAddress *address, quint16 *port)
{
    if (_datagrams.isEmpty())
        return 0;
    const Datagram datagram = _datagrams.takeFirst();
    // For a datagram of 1500 bytes, a maxSize of 512 gives 512 and one of 2000 gives 1500. A
    // negative maxSize gives 0, yet the datagram has already left the queue.
    const qint64 length = qBound<qint64>(0, maxSize, datagram.data.size());
    if (length > 0 && data)
        std::memcpy(data, datagram.data.constData(), static_cast<size_t>(length));
    if (address)
        *address = datagram.sender;
    if (port)
        *port = datagram.port;
    return length;
}

// 0 can also mean a zero-length datagram at the head of the queue; hasPendingDatagrams() tells the
// two cases apart.
int MASocketUiInterface::pendingDatagramSize() const
{
    return _datagrams.isEmpty() ? 0 : static_cast<int>(_datagrams.first().data.size());
}

void MASocketUiInterface::slot_incommingData(const QByteArray &data, const QHostAddress &sender, quint16 port)
{
    // Appended before the signal, so a listener can call readDatagram() straight from readyRead.
    _datagrams.append(Datagram { data, sender, port });
    Q_EMIT readyRead();
}

void MASocketUiInterface::slot_dataCryptoSessionStateChanged(int state)
{
    // Stored first, so a listener that asks cryptoState() sees the state it is being told about.
    _cryptoState = state;
    Q_EMIT dataCryptoSessionStateChanged(state);
}

void MASocketUiInterface::setCryptoSessionHandlerCreator(CryptoSessionHandlerCreator creator)
{
    if (ManagedAbstractSocket *inner = _inner.data())
        inner->inWorkerThread([inner, creator] { inner->setCryptoSessionHandlerCreator(creator); });
}

void MASocketUiInterface::setCryptoSessionResendInterval(int msecs)
{
    if (ManagedAbstractSocket *inner = _inner.data())
        inner->inWorkerThread([inner, msecs] { inner->setCryptoSessionResendInterval(msecs); });
}

void MASocketUiInterface::queueCryptoSessionControl(
    const QString &keyText, const QHostAddress &host, quint16 port, int control)
{
    if (ManagedAbstractSocket *inner = _inner.data())
        inner->inWorkerThread([inner, keyText, host, port, control] {
            inner->slot_dataCryptoSessionCtl(keyText, host, port, control);
        });
}

bool MASocketUiInterface::startDataCryptoSession(const QHostAddress &host, quint16 port, const QString &keyText)
{
    qCDebug(lcSocket) << "startDataCryptoSession";
    // Checked here because the queued command has no way to return a result to the caller.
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
