#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

// The one process-wide watcher of this PC's IPv4 addresses. It keeps the list of usable host
// addresses and polls the network interfaces (every 2000 ms by default), emitting addrChange for
// each interface, matched by name, whose IPv4 address changed since the last poll that saw a
// change. Created, polled and read on the GUI thread; listeners connect directly.
class NotifyAddrChange final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotifyAddrChange)

public:
    static constexpr int DefaultPollIntervalMs = 2000;

    // What one poll sees of one interface.
    struct InterfaceState
    {
        QString name;
        QString humanReadableName;
        bool running = false;
        QList<QHostAddress> addresses;
        // The interface itself, handed to listeners; invalid for interfaces a test makes up.
        QNetworkInterface iface;
    };

    // Source of the interface list; the system's interfaces unless a test gives its own.
    class InterfaceProvider
    {
    public:
        virtual ~InterfaceProvider() = default;
        virtual QList<InterfaceState> allInterfaces() = 0;
    };

    // The single watcher, created and started on the first call and never deleted.
    static NotifyAddrChange *getInstance();

    // Takes the snapshot, fills the host address list and starts polling.
    explicit NotifyAddrChange(std::unique_ptr<InterfaceProvider> provider = nullptr,
                              int pollIntervalMs = DefaultPollIntervalMs);
    ~NotifyAddrChange() override;

    // IPv4 addresses of running interfaces, without 127.0.0.1 and link-local 169.254.0.0/16.
    QStringList ipAddresses() const { return _hostAddresses; }

Q_SIGNALS:
    // old_v4ip / new_v4ip: the interface's last IPv4 address then and now, null when it had none,
    // empty when the interface was (or is) not running while the other side is.
    void addrChange(const QNetworkInterface &iface, const QString &old_v4ip, const QString &new_v4ip);

public Q_SLOTS:
    // One poll: rebuilds the host address list first, so listeners already read the new list.
    void routine();

private:
    void refreshIpAddresses(const QList<InterfaceState> &interfaces);

    std::unique_ptr<InterfaceProvider> _provider;
    QTimer _timer;
    QList<InterfaceState> _snapshot;
    QStringList _hostAddresses;
};
