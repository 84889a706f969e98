#pragma once

#include <QDir>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <functional>

namespace SocketTestSupport {

// Open descriptors of this process, for checks that sockets really are closed.
inline int openDescriptorCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// What the open descriptors are, for a failure message.
inline QString openDescriptorList()
{
    QStringList names;
    const QDir dir(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &entry : dir.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        names << entry.fileName() + QLatin1Char('=') + entry.symLinkTarget();
    return names.join(QLatin1Char(' '));
}

// Runs fn inside thread (a socket holder's worker thread) and returns when it is done.
inline void runInThread(QThread *thread, const std::function<void()> &fn)
{
    QObject runner;
    runner.moveToThread(thread);
    QMetaObject::invokeMethod(&runner, fn, Qt::BlockingQueuedConnection);
    // The runner is destroyed here, in our thread, after its thread has run fn: hand it back first.
    QMetaObject::invokeMethod(
        &runner, [&runner, target = QThread::currentThread()] { runner.moveToThread(target); },
        Qt::BlockingQueuedConnection);
}

// A plain UDP peer on 127.0.0.1 for a managed socket under test. It answers to the port the
// socket's last datagram came from, so a test never has to guess the socket's port.
class LoopbackUdpPeer final {
public:
    bool bind() { return _udp.bind(QHostAddress::LocalHost, 0); }
    quint16 port() const { return _udp.localPort(); }
    quint16 socketPort() const { return _socketPort; }
    QUdpSocket &udp() { return _udp; }

    // The next datagram within a bounded wait; invalid when none came.
    QNetworkDatagram receive(int timeoutMs = 5000)
    {
        if (!_udp.hasPendingDatagrams() && !QTest::qWaitFor([&] { return _udp.hasPendingDatagrams(); }, timeoutMs))
            return {};
        QNetworkDatagram datagram = _udp.receiveDatagram();
        _socketPort = quint16(datagram.senderPort());
        return datagram;
    }

    // Nothing arrives for the whole period.
    bool staysSilent(int periodMs)
    {
        return !QTest::qWaitFor([&] { return _udp.hasPendingDatagrams(); }, periodMs);
    }

    void drain()
    {
        while (_udp.hasPendingDatagrams())
            _udp.receiveDatagram();
    }

    qint64 send(const QByteArray &data) { return _udp.writeDatagram(data, QHostAddress::LocalHost, _socketPort); }

private:
    QUdpSocket _udp;
    quint16 _socketPort = 0;
};

} // namespace SocketTestSupport
