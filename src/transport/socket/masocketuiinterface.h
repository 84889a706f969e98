#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

#include "core/threadcallqueue.h"

namespace SocketManagerUV {

class ManagedAbstractSocket;
class ManagedSocketInterface;

// The GUI-thread half of a managed socket, which is what users hold. It relays the worker's
// signals (through the call queue of the proxy's thread, so in that thread, in order, and what
// the worker's thread hands over in one pass wakes the proxy's thread once) and, in datagram
// mode, keeps received datagrams in a queue. It owns the worker half and has it destroyed in its
// own thread when the proxy goes. Commands go through socketInterface(). Used in its own thread
// only, and stays in the thread that made it.
class MASocketUiInterface : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MASocketUiInterface)

public:
    enum SocketType { UdpSocket = 0, TcpSocket = 1 };
    enum IncomingDataMode { NotDelivered = 0, DatagramQueue = 1, StreamRelay = 2 };

    class DataCryptoSessionHandler;
    // Makes the handler of a crypto session from the key text and the peer; null for none.
    using CryptoSessionHandlerCreator
        = DataCryptoSessionHandler *(*)(const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort);

    // How long negotiation packets wait for an answer before they go out again.
    static constexpr int DefaultCryptoSessionResendMsecs = 2765;

    struct Datagram {
        QByteArray data;
        QHostAddress sender;
        quint16 port = 0;
    };

    ~MASocketUiInterface() override;

    // The worker half, or null once it is gone.
    ManagedSocketInterface *socketInterface() const;
    int socketType() const { return _socketType; }

    // Empties the queue and relays incoming data by the new mode from now on.
    void setIncomingDataMode(int mode);
    int incomingDataMode() const { return _incomingDataMode; }

    // Takes the oldest datagram and copies at most maxSize bytes of it; the rest of a longer one
    // is lost. 0 when the queue is empty (address and port are then left alone).
    qint64 readDatagram(char *data, qint64 maxSize, QHostAddress *address = nullptr, quint16 *port = nullptr);
    bool hasPendingDatagrams() const { return !_datagrams.isEmpty(); }
    int pendingDatagramSize() const;

    int cryptoState() const { return _cryptoState; }

    // Crypto session commands, all queued to the worker in order. The creator is called whenever
    // a session starts; the key text is never logged.
    void setCryptoSessionHandlerCreator(CryptoSessionHandlerCreator creator);
    void setCryptoSessionResendInterval(int msecs);
    // UDP only, with a host and a port other than 0; false when nothing was queued.
    bool startDataCryptoSession(const QHostAddress &host, quint16 port, const QString &keyText);
    // TCP only: negotiates with the connected peer.
    bool startDataCryptoSessionWithPeer(const QString &keyText);
    void stopDataCryptoSession();
    // A TCP socket with a key text negotiates by itself after each connect.
    void setCryptoSessionKey(const QString &keyText);
    void clearCryptoSessionKey();

Q_SIGNALS:
    void incommingData(const QByteArray &data);
    void connected();
    void disconnected();
    void bytesWritten(qint64 bytes);
    void error(int code);
    void aboutToClose();
    void readyRead();
    void dataCryptoSessionStateChanged(int state);

public Q_SLOTS:
    void slot_incommingData(const QByteArray &data, const QHostAddress &sender, quint16 port);
    void slot_dataCryptoSessionStateChanged(int state);

protected:
    MASocketUiInterface(ManagedAbstractSocket *inner, int socketType, int mode, QObject *parent = nullptr);

    void connectNotify(const QMetaMethod &signal) override;

private:
    // Connects a worker signal, in the worker's thread, to a call of the proxy in its own thread.
    template <typename Signal, typename Forward> QMetaObject::Connection relay(Signal signal, Forward forward);
    void connectDataRelay();
    void queueCryptoSessionControl(const QString &keyText, const QHostAddress &host, quint16 port, int control);

    QList<Datagram> _datagrams;
    // Cleared should the worker go first (only when its holder shuts down at process end).
    QPointer<ManagedAbstractSocket> _inner;
    int _socketType = UdpSocket;
    int _cryptoState = 0;
    int _incomingDataMode = NotDelivered;
    QMetaObject::Connection _dataRelay;
    // Relayed once someone listens: every datagram sent would otherwise cost a call into this
    // thread, and hardly anyone counts the bytes of datagrams.
    QMetaObject::Connection _bytesWrittenRelay;
    const std::shared_ptr<ThreadCallQueue> _queue;
    const ThreadCallQueue::pLiveness _liveness = ThreadCallQueue::makeLiveness();
};

} // namespace SocketManagerUV
