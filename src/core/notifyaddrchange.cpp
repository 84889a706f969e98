/*
 * Compares successive polls of the network interfaces and signals IPv4 changes. A timer drives
 * routine, which rebuilds the host address list, then matches each interface by name against
 * _snapshot and emits addrChange where the two addresses differ. The interfaces come through a
 * provider, so the same logic runs on the system's list or on a supplied one.
 */
#include "core/notifyaddrchange.h"

#include <QDebug>

namespace {

class SystemInterfaces final : public NotifyAddrChange::InterfaceProvider
{
public:
    QList<NotifyAddrChange::InterfaceState> allInterfaces() override
    {
        QList<NotifyAddrChange::InterfaceState> result;
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &iface : interfaces) {
            NotifyAddrChange::InterfaceState state;
            state.name = iface.name();
            state.humanReadableName = iface.humanReadableName();
            state.running = iface.flags().testFlag(QNetworkInterface::IsRunning);
            const QList<QNetworkAddressEntry> entries = iface.addressEntries();
            for (const QNetworkAddressEntry &entry : entries)
                state.addresses.append(entry.ip());
            state.iface = iface;
            result.append(state);
        }
        return result;
    }
};

bool isIPv4(const QHostAddress &address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

// The last IPv4 address stands for an interface that has several; null when it has none.
QString lastIPv4(const NotifyAddrChange::InterfaceState &state)
{
    QString text;
    for (const QHostAddress &address : state.addresses) {
        if (isIPv4(address))
            text = address.toString();
    }
    return text;
}

} // namespace

NotifyAddrChange *NotifyAddrChange::getInstance()
{
    static NotifyAddrChange *const instance = new NotifyAddrChange;
    return instance;
}

NotifyAddrChange::NotifyAddrChange(std::unique_ptr<InterfaceProvider> provider, int pollIntervalMs)
    : _provider(provider ? std::move(provider) : std::make_unique<SystemInterfaces>())
{
    connect(&_timer, &QTimer::timeout, this, &NotifyAddrChange::routine);
    // The baseline has to exist before the first poll, which compares against it.
    _snapshot = _provider->allInterfaces();
    _timer.start(pollIntervalMs);
    refreshIpAddresses(_provider->allInterfaces());
}

NotifyAddrChange::~NotifyAddrChange()
{
    disconnect(&_timer, &QTimer::timeout, this, &NotifyAddrChange::routine);
}

void NotifyAddrChange::refreshIpAddresses(const QList<InterfaceState> &interfaces)
{
    // Rebuilt from nothing, so addresses that have gone or whose interface stopped running drop
    // out.
    _hostAddresses.clear();
    for (const InterfaceState &state : interfaces) {
        if (!state.running)
            continue;
        for (const QHostAddress &address : state.addresses) {
            // Only true link-local addresses are unusable; other 169.x networks are ordinary.
            if (isIPv4(address) && address != QHostAddress(QHostAddress::LocalHost) && !address.isLinkLocal())
                _hostAddresses.append(address.toString());
        }
    }
}

void NotifyAddrChange::routine()
{
    refreshIpAddresses(_provider->allInterfaces());
    const QList<InterfaceState> current = _provider->allInterfaces();
    bool changed = false;
    for (const InterfaceState &now : current) {
        for (const InterfaceState &then : std::as_const(_snapshot)) {
            if (then.name != now.name)
                continue;
            QString oldIp = lastIPv4(then);
            QString newIp = lastIPv4(now);
            if (then.running != now.running) {
                if (!then.running)
                    oldIp = QStringLiteral("");
                else
                    newIp = QStringLiteral("");
            }
            // A null and an empty text compare equal here, as they should.
            if (oldIp != newIp) {
                qDebug().noquote() << QStringLiteral("NotifyAddrChange::routine \"%1\" ip change from \"%2\" to \"%3\"")
                                          .arg(now.humanReadableName, oldIp, newIp);
                Q_EMIT addrChange(now.iface, oldIp, newIp);
                changed = true;
            }
            break;
        }
    }
    // Replaced only after the loop, which is still iterating over it, and only after a change. An
    // interface without IPv4 that starts running compares "" with null, so it emits nothing and
    // leaves the baseline as it was.
    if (changed)
        _snapshot = _provider->allInterfaces();
}
