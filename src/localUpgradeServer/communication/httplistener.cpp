#include "localUpgradeServer/communication/httplistener.h"

#include "localUpgradeServer/communication/httpconnectiongate.h"
#include "localUpgradeServer/communication/httprequest.h"
#include "localUpgradeServer/communication/httprequesthandler.h"
#include "localUpgradeServer/communication/httpresponse.h"
#include "localupgrade/localupgradecertificate.h"
#include "localupgrade/localupgradefolder.h"

#include <QAbstractHttpServer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QSettings>
#include <QSslCertificate>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslKey>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// A PEM key or certificate is a few kilobytes.
constexpr qint64 MaxIdentityFileSize = 64 * 1024;

int positiveOr(const QSettings &settings, const char *key, int fallback)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toString().trimmed().toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

QString textOr(const QSettings &settings, const char *key, const QString &fallback)
{
    const QString value = settings.value(QLatin1String(key)).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

QString resolved(const QString &folder, const QString &file)
{
    return file.isEmpty() ? QString() : QDir(folder).absoluteFilePath(file);
}

// The method as it was sent, for the router that reads it as text.
QByteArray methodText(QHttpServerRequest::Method method)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    return key ? QByteArray(key).toUpper() : QByteArray();
}

bool readSmallFile(const QString &path, QByteArray &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.read(MaxIdentityFileSize);
    return true;
}

// Suites whose session keys come from an ephemeral exchange: a key file that leaks later must not
// open recorded traffic. TLS 1.3 suites always are (their exchange reads "any").
QList<QSslCipher> forwardSecretCiphers(const QList<QSslCipher> &offered)
{
    QList<QSslCipher> kept;
    for (const QSslCipher &cipher : offered) {
        const QString exchange = cipher.keyExchangeMethod();
        if (cipher.protocol() == QSsl::TlsV1_3 || exchange == QLatin1String("ECDH") || exchange == QLatin1String("DH")
            || exchange == QLatin1String("any"))
            kept.append(cipher);
    }
    return kept;
}

// The TLS identity from the two files; false, with the reason, when it cannot be had.
bool loadIdentity(const HttpListener::Settings &settings, const QString &folder, QSslConfiguration &out, QString &reason)
{
    const QString keyPath = resolved(folder, settings.sslKeyFile);
    const QString certPath = resolved(folder, settings.sslCertFile);
    if (keyPath.isEmpty() || certPath.isEmpty()) {
        reason = QStringLiteral("no sslKeyFile or sslCertFile set; the task API is not served without TLS");
        qWarning().noquote() << "HttpListener:" << reason;
        return false;
    }
    const bool missing = !QFileInfo(keyPath).isFile() || !QFileInfo(certPath).isFile();
    // Only the data folder's own pair is made here; files named elsewhere are the admin's.
    if (missing && keyPath == LocalUpgradeFolder::sslKeyFilePath(folder)
        && certPath == LocalUpgradeFolder::sslCertFilePath(folder)
        && LocalUpgradeCertificate::ensure(folder) == LocalUpgradeCertificate::ResultFailed) {
        reason = QStringLiteral("cannot make a key and certificate in %1").arg(folder);
        qWarning().noquote() << "HttpListener:" << reason;
        return false;
    }

    QByteArray certPem;
    QByteArray keyPem;
    if (!readSmallFile(certPath, certPem)) {
        reason = QStringLiteral("cannot open sslCertFile %1").arg(certPath);
        qWarning().noquote() << "HttpListener:" << reason;
        return false;
    }
    if (!readSmallFile(keyPath, keyPem)) {
        reason = QStringLiteral("cannot open sslKeyFile %1").arg(keyPath);
        qWarning().noquote() << "HttpListener:" << reason;
        return false;
    }
    const QSslCertificate certificate(certPem, QSsl::Pem);
    if (certificate.isNull()) {
        reason = QStringLiteral("sslCertFile holds no PEM certificate, left as it is: %1").arg(certPath);
        qWarning().noquote() << "HttpListener:" << reason;
        return false;
    }
    QSslKey key(keyPem, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (key.isNull())
        key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (key.isNull()) {
        reason = QStringLiteral("sslKeyFile holds no PEM private key, left as it is: %1").arg(keyPath);
        qWarning().noquote() << "HttpListener:" << reason;
        return false;
    }
    out = QSslConfiguration::defaultConfiguration();
    out.setLocalCertificate(certificate);
    out.setPrivateKey(key);
    out.setPeerVerifyMode(QSslSocket::VerifyNone);
    out.setProtocol(QSsl::TlsV1_2OrLater);
    out.setCiphers(forwardSecretCiphers(out.ciphers()));
    return true;
}

} // namespace

namespace __HttpListener {

// Qt's HTTP parser on the gate's connections; lives in the listener's thread. Each request is
// served on a thread of the pool and its answer sent back here, so a request that takes long (a
// task written to disk before it is answered, a large status) never keeps the listener from
// taking, reading and answering the others. A connection carries one request, so the pool has a
// thread for every connection the gate lets in and no request queues behind another.
class Server final : public QAbstractHttpServer
{
public:
    Server(HttpRequestHandler *handler, int maxConnections)
        : _handler(handler)
    {
        _pool.setMaxThreadCount(std::max(1, maxConnections));
        _pool.setObjectName(QStringLiteral("HttpListener requests"));
    }

    // The bound port, 0 when the address cannot be bound; then error tells why.
    quint16 start(const QSslConfiguration &tls, const HttpConnectionGate::Limits &limits, const QHostAddress &address,
                  quint16 port, QAbstractSocket::SocketError &error, QString &reason)
    {
        auto *gate = new HttpConnectionGate(limits, this);
        gate->setSslConfiguration(tls);
        if (!gate->listen(address, port)) {
            error = gate->serverError();
            reason = QStringLiteral("cannot listen on %1 %2: %3").arg(address.toString()).arg(port).arg(gate->errorString());
            qWarning().noquote() << "HttpListener:" << reason;
            delete gate;
            return 0;
        }
        _gate = gate;
        bind(gate);
        return gate->serverPort();
    }

    // Takes no more callers, drops every connection and waits for the requests still served (the
    // handler bounds each of them); their answers go nowhere.
    void stop()
    {
        if (_gate) {
            _gate->close();
            _gate->abortAll();
        }
        _pool.waitForDone();
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        // The gate hands over one request a connection; anything the caller sent after it is not
        // served (and would get a second answer on a connection that closes after the first).
        if (socket->property(ServedProperty).toBool())
            return true;
        socket->setProperty(ServedProperty, true);
        const QUrl url = request.url();
        // The parser reads methods it does not know (and any not in upper case) as one unknown
        // method; the router decides on the text that was sent.
        QByteArray method = HttpConnectionGate::requestMethod(socket);
        if (method.isEmpty())
            method = methodText(request.method());
        auto ours = std::make_shared<HttpRequest>(method, url.path(QUrl::FullyDecoded), request.headers(),
                                                  url.query(QUrl::FullyEncoded).toUtf8(), request.body(),
                                                  request.remoteAddress());
        // The socket may be gone by the time the answer is ready; only this thread looks at it.
        const QPointer<QTcpSocket> target(socket);
        HttpRequestHandler *const handler = _handler;
        _pool.start([this, handler, ours, target] {
            HttpResponse response;
            handler->service(*ours, response);
            QMetaObject::invokeMethod(
                this,
                [target, wire = response.toWire()] {
                    if (target)
                        HttpConnectionGate::answerAndClose(target, wire);
                },
                Qt::QueuedConnection);
        });
        return true;
    }

    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    static constexpr const char *ServedProperty = "zeloRequestServed";

    HttpRequestHandler *const _handler;
    HttpConnectionGate *_gate = nullptr;
    QThreadPool _pool;
};

} // namespace __HttpListener

HttpListener::Settings HttpListener::Settings::fromGroup(const QSettings &settings)
{
    Settings out;
    out.host = settings.value(QStringLiteral("host")).toString().trimmed();
    bool ok = false;
    const uint port = settings.value(QStringLiteral("port")).toString().trimmed().toUInt(&ok);
    out.port = ok && port <= 65535 ? quint16(port) : 0;
    out.readTimeoutMs = positiveOr(settings, "readTimeout", out.readTimeoutMs);
    out.maxConnections = positiveOr(settings, "maxThreads", out.maxConnections);
    out.maxRequestSize = positiveOr(settings, "maxRequestSize", int(out.maxRequestSize));
    out.sslKeyFile = textOr(settings, "sslKeyFile", out.sslKeyFile);
    out.sslCertFile = textOr(settings, "sslCertFile", out.sslCertFile);
    out.minThreads = positiveOr(settings, "minThreads", out.minThreads);
    out.cleanupIntervalMs = positiveOr(settings, "cleanupInterval", out.cleanupIntervalMs);
    return out;
}

HttpListener::HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent)
    : QObject(parent)
{
    if (!settings) {
        _errorString = QStringLiteral("no settings");
        qWarning().noquote() << "HttpListener:" << _errorString;
        return;
    }
    _start(Settings::fromGroup(*settings), QFileInfo(settings->fileName()).absolutePath(), requestHandler);
}

HttpListener::HttpListener(const Settings &settings, const QString &settingsFolder, HttpRequestHandler *requestHandler,
                           QObject *parent)
    : QObject(parent)
{
    _start(settings, settingsFolder, requestHandler);
}

HttpListener::~HttpListener()
{
    if (!_thread)
        return;
    QMetaObject::invokeMethod(_server, &__HttpListener::Server::stop, Qt::BlockingQueuedConnection);
    // Deleted on its own thread; the thread's end runs the deletions still due.
    _server->deleteLater();
    _thread->quit();
    _thread->wait();
    delete _thread;
}

void HttpListener::_start(const Settings &settings, const QString &settingsFolder, HttpRequestHandler *requestHandler)
{
    if (!requestHandler) {
        _errorString = QStringLiteral("no request handler");
        qWarning().noquote() << "HttpListener:" << _errorString;
        return;
    }
    // The API hands out device control, so it listens where ZeloDesk calls it unless told otherwise.
    const QHostAddress address = settings.host.isEmpty() ? QHostAddress(QHostAddress::LocalHost)
                                                         : QHostAddress(settings.host);
    if (address.isNull()) {
        _errorString = QStringLiteral("host is not an address: %1").arg(settings.host);
        qWarning().noquote() << "HttpListener:" << _errorString;
        return;
    }
    QSslConfiguration tls;
    if (!loadIdentity(settings, settingsFolder, tls, _errorString))
        return;

    _thread = new QThread;
    _thread->setObjectName(QStringLiteral("HttpListener"));
    _server = new __HttpListener::Server(requestHandler, settings.maxConnections);
    _server->moveToThread(_thread);
    _thread->start();
    HttpConnectionGate::Limits limits;
    limits.maxRequestSize = settings.maxRequestSize;
    limits.readTimeoutMs = settings.readTimeoutMs;
    limits.maxConnections = settings.maxConnections;
    // readTimeout was an idle time that every byte restarted; it now also caps the bounds that
    // count from the connection, which stay seconds whatever it says.
    limits.handshakeTimeoutMs = std::min(limits.handshakeTimeoutMs, settings.readTimeoutMs);
    limits.requestTimeoutMs = std::min(limits.requestTimeoutMs, settings.readTimeoutMs);
    limits.perAddressGraceMs = settings.perAddressGraceMs;
    quint16 bound = 0;
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    QMetaObject::invokeMethod(
        _server, [&] { bound = _server->start(tls, limits, address, settings.port, error, _errorString); },
        Qt::BlockingQueuedConnection);
    _port = bound;
    _portInUse = bound == 0 && error == QAbstractSocket::AddressInUseError;
    _address = address;
    if (_port != 0)
        qDebug() << "HttpListener: listening on" << address.toString() << _port;
}
