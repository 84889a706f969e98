#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>

class QTcpServer;
class QTcpSocket;

// A minimal LDAP server that takes every bind and never answers a search, for the cases that
// need a server which keeps a client waiting: abort, a busy worker, a handler destroyed mid-search.
// It refuses StartTLS, as a server without TLS does, and counts what it was sent. It lives in
// the thread that creates it, on its own loopback address.
class StallingLdapPeer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StallingLdapPeer)

public:
    explicit StallingLdapPeer(QObject *parent = nullptr);
    ~StallingLdapPeer() override;

    bool listen(const QHostAddress &address, quint16 port = 0);
    QHostAddress address() const;
    quint16 port() const;

    int connections() const { return _connections; }
    int openConnections() const { return int(_buffers.size()); }
    int binds() const { return _binds; }
    int searches() const { return _searches; }
    int abandons() const { return _abandons; }
    int unbinds() const { return _unbinds; }
    int startTlsRequests() const { return _extended; }

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &messageId, quint8 operation, quint8 code);

    QTcpServer *_server = nullptr;
    QHash<QTcpSocket *, QByteArray> _buffers;
    int _connections = 0;
    int _binds = 0;
    int _searches = 0;
    int _abandons = 0;
    int _unbinds = 0;
    int _extended = 0;
};
