#include "platform/singleinstanceguard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <memory>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A message is one line of UTF-8; anything longer than this is not ours and is dropped.
constexpr qsizetype kMaxMessageBytes = 4096;
// A peer that connects and then says nothing is cut off after this long.
constexpr int kIdleMs = 5000;
// Pause between connection attempts while the running instance has its lock but is not yet
// listening.
constexpr int kRetryMs = 20;

const QByteArray kAck = QByteArrayLiteral("ack\n");

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

// True when path is a real folder (no link) of this user that nobody else may enter.
bool isPrivateFolder(const QString &path)
{
    struct stat info{};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString SingleInstanceGuard::privateFolder(const QString &name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    // A name everybody can predict in a folder everybody can write: it must be made by us, 0700,
    // and anything else found there (another user's folder, a link) is refused.
    const QString folder = QDir::tempPath() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(::getuid());
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        qWarning() << "SingleInstanceGuard cannot make its folder" << folder << ::strerror(errno);
        return {};
    }
    if (!isPrivateFolder(folder)) {
        qWarning() << "SingleInstanceGuard refuses" << folder << "(not a folder of this user only)";
        return {};
    }
    return folder;
}

QString SingleInstanceGuard::defaultServerPath()
{
    const QString name = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("zelo")
                                                                       : QCoreApplication::applicationName();
    const QString folder = privateFolder(name);
    if (folder.isEmpty())
        return {};
    const QString identity = QCoreApplication::applicationFilePath() + QLatin1Char('\n')
        + QString::number(::getuid()) + QLatin1Char('\n') + qEnvironmentVariable("DISPLAY")
        + QLatin1Char('\n') + qEnvironmentVariable("WAYLAND_DISPLAY");
    const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return folder + QLatin1Char('/') + name + QLatin1Char('-') + QString::fromLatin1(hash);
}

SingleInstanceGuard::SingleInstanceGuard(const QString &serverPath, QObject *parent)
    : QObject(parent)
    , _serverPath(serverPath)
    , _lock(serverPath + QStringLiteral(".lock"))
{
    // The lock is held for the whole life of the process; only a dead holder makes it stale.
    _lock.setStaleLockTime(0);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::_acceptConnections);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    close();
}

bool SingleInstanceGuard::isRunning()
{
    if (_decided)
        return _otherRunning;
    _decided = true;
    if (_serverPath.isEmpty()) {
        qWarning() << "SingleInstanceGuard::isRunning no private folder for the guard; running unguarded";
        return false;
    }
    if (!_lock.tryLock(0)) {
        if (_lock.error() == QLockFile::LockFailedError) {
            _otherRunning = true;
            return true;
        }
        // Without a usable lock file the program still runs, only unguarded.
        qWarning() << "SingleInstanceGuard::isRunning cannot take the lock" << _lock.error();
    }
    QLocalServer::removeServer(_serverPath);
    if (!_server.listen(_serverPath))
        qWarning() << "SingleInstanceGuard::isRunning cannot listen:" << _server.errorString();
    return false;
}

bool SingleInstanceGuard::sendMessage(const QString &message, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(_serverPath);
        if (socket.waitForConnected(remainingMs(deadline)))
            break;
        if (deadline.hasExpired())
            return false;
        socket.abort();
        QThread::msleep(qMin(kRetryMs, remainingMs(deadline)));
        if (deadline.hasExpired())
            return false;
    }
    socket.write(message.toUtf8().left(kMaxMessageBytes - 1) + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs(deadline)))
            return false;
        reply += socket.readAll();
    }
    return reply.startsWith(kAck);
}

void SingleInstanceGuard::close()
{
    if (_server.isListening())
        _server.close();
    if (_lock.isLocked())
        _lock.unlock();
}

void SingleInstanceGuard::_acceptConnections()
{
    while (QLocalSocket *socket = _server.nextPendingConnection()) {
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kIdleMs, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            const qsizetype end = received->indexOf('\n');
            if (end < 0) {
                if (received->size() >= kMaxMessageBytes)
                    socket->abort();
                return;
            }
            const QString message = QString::fromUtf8(received->left(end));
            received->clear();
            socket->write(kAck);
            socket->flush();
            socket->disconnectFromServer();
            Q_EMIT messageReceived(message);
        });
    }
}
