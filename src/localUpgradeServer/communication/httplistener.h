#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

class HttpRequestHandler;
class QSettings;
class QThread;

namespace __HttpListener {
class Server;
}

// The task API's HTTPS listener, built from a [listener] settings group: it binds host (127.0.0.1
// when none is set) and port, serves TLS with the key and certificate named by sslKeyFile and
// sslCertFile (relative to the folder of the settings file) and calls the request handler once
// per request. maxThreads is the number of open connections, maxRequestSize the largest request
// taken; a connection has a few seconds for its handshake and its whole request (readTimeout
// shortens them, never lengthens them) and then readTimeout to take its answer. Slow callers
// give way to new ones (see HttpConnectionGate). It never serves without TLS: when the
// default pair of the data folder is missing a new one is made; a pair that does not load stops
// it. Connections are served on a thread of its own and each request on a thread of a pool, so a
// request the handler takes long over never holds up the others; construct and destroy it on one
// thread.
class HttpListener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpListener)

public:
    struct Settings
    {
        QString host;
        quint16 port = 0;
        int readTimeoutMs = 60000;
        int maxConnections = 100;
        qint64 maxRequestSize = 128000;
        // A group without them serves the data folder's own pair.
        QString sslKeyFile = QStringLiteral("ssl/my.key");
        QString sslCertFile = QStringLiteral("ssl/my.cert");
        // Read for completeness only: elsewhere they size a pool of connection threads; here
        // every connection is served on one thread and maxThreads also sizes the request pool.
        int minThreads = 4;
        int cleanupIntervalMs = 60000;
        // Not in the group: how long a connection may go on with its request before newer ones
        // from its address push it out (tests shorten it).
        int perAddressGraceMs = 1000;

        // The group's keys as the listener takes them; a missing or unusable number, or a missing
        // file name, keeps its default (port 0 lets the system choose).
        static Settings fromGroup(const QSettings &settings);
    };

    // Binds at once; isListening tells whether it worked. settings is read here only, the
    // handler is not owned and must outlive the listener.
    HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent = nullptr);
    HttpListener(const Settings &settings, const QString &settingsFolder, HttpRequestHandler *requestHandler,
                 QObject *parent = nullptr);
    // Closes every connection and stops the thread.
    ~HttpListener() override;

    bool isListening() const { return _port != 0; }
    // Not listening because another socket holds the address and port; any other failure (no
    // usable key or certificate, a host that is not an address) leaves this false.
    bool isPortInUse() const { return _portInUse; }
    // Why it is not listening; empty while it listens.
    QString errorString() const { return _errorString; }
    quint16 serverPort() const { return _port; }
    QHostAddress serverAddress() const { return _address; }

private:
    void _start(const Settings &settings, const QString &settingsFolder, HttpRequestHandler *requestHandler);

    QThread *_thread = nullptr;
    __HttpListener::Server *_server = nullptr;
    QHostAddress _address;
    quint16 _port = 0;
    bool _portInUse = false;
    QString _errorString;
};
