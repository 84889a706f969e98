#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// Keeps one running instance of a program per user and display. The first process to ask takes a
// lock file and listens on a local socket beside it; a later process finds the lock held and hands
// its message to the running one, which acknowledges it and emits messageReceived on its own
// thread. Both files live in a folder of the user's own (see privateFolder) and the socket is open
// to the owning user only.
class SingleInstanceGuard final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstanceGuard)

public:
    // The socket path for this executable, user and display; empty when there is no private folder
    // for it, and such a guard lets the program run unguarded.
    static QString defaultServerPath();
    // $XDG_RUNTIME_DIR when it is a 0700 folder of this user, else <temp>/<name>-<uid>, made 0700;
    // empty (with a warning) when that name is taken by anything but such a folder.
    static QString privateFolder(const QString &name);

    explicit SingleInstanceGuard(const QString &serverPath = defaultServerPath(), QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when another process holds the guard. The first call decides and, when no other instance
    // runs, takes the guard for this process and starts listening; later calls repeat the answer.
    bool isRunning();

    // Hands message to the running instance. True once that instance acknowledged it within
    // timeoutMs; a hanging or ending instance gives false.
    bool sendMessage(const QString &message, int timeoutMs);

    // Gives the guard up, so that a new process started now becomes the running instance.
    void close();

    QString serverPath() const { return _serverPath; }

Q_SIGNALS:
    void messageReceived(const QString &message);

private:
    void _acceptConnections();

    QString _serverPath;
    QLockFile _lock;
    QLocalServer _server;
    bool _decided = false;
    bool _otherRunning = false;
};
