#pragma once

#include <QList>
#include <QPushButton>
#include <QString>

class NotifyAddrChange;
class QAction;
class QMenu;
class QNetworkInterface;

// A button whose drop-down menu lists this PC's IPv4 addresses, for the user to pick the address
// a device should reach the PC on. While the menu is open it follows address changes: it reports
// the empty string (the choice made so far may be gone) and then shows the new list in place.
// GUI thread only.
class ListIpMenuButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListIpMenuButton)

public:
    // watcher: the address watcher to list and follow; the process-wide one when null.
    explicit ListIpMenuButton(QWidget *parent = nullptr, NotifyAddrChange *watcher = nullptr);
    ~ListIpMenuButton() override;

    QMenu *menu = nullptr; // the open menu, null while idle

Q_SIGNALS:
    void selectedItem(const QString &address);

public Q_SLOTS:
    void popupmenu();
    void actionTriggered();
    void addrChange(const QNetworkInterface &iface, const QString &oldIp, const QString &newIp);

private:
    NotifyAddrChange *addressWatcher() const;
    void buildAddressActions();
    void removeAddressActions();

    NotifyAddrChange *_watcher = nullptr;
    // The actions of the open menu; they have no parent and are deleted when the menu closes.
    QList<QAction *> _actions;
};
