/*
 * Opens a menu of addresses on a click and emits the picked one through selectedItem. popupmenu
 * creates the menu, fills it, connects to the watcher and blocks in exec; addrChange can swap the
 * actions while exec runs, and popupmenu clears up once it returns. These steps share menu and
 * _actions, which are filled only while a popup is open.
 */
#include "widgets/listipmenubutton.h"

#include "core/notifyaddrchange.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

ListIpMenuButton::ListIpMenuButton(QWidget *parent, NotifyAddrChange *watcher)
    : QPushButton(parent)
    , _watcher(watcher)
{
    connect(this, &QPushButton::clicked, this, &ListIpMenuButton::popupmenu);
}

ListIpMenuButton::~ListIpMenuButton()
{
    removeAddressActions();
    delete menu;
}

NotifyAddrChange *ListIpMenuButton::addressWatcher() const
{
    // A watcher passed to the constructor is not owned and has to outlive the button.
    return _watcher ? _watcher : NotifyAddrChange::getInstance();
}

void ListIpMenuButton::popupmenu()
{
    if (menu)
        return;
    const QPoint position(0, height());
    menu = new QMenu;
    buildAddressActions();
    NotifyAddrChange *watcher = addressWatcher();
    const QMetaObject::Connection watch =
        connect(watcher, &NotifyAddrChange::addrChange, this, &ListIpMenuButton::addrChange);

    // exec runs a nested event loop in which this button may be deleted. Its destructor has then
    // already freed the actions and the menu, so no member may be touched afterwards.
    const QPointer<ListIpMenuButton> self(this);
    menu->exec(mapToGlobal(position));
    if (!self)
        return;
    disconnect(watch);
    removeAddressActions();
    delete menu;
    menu = nullptr;
}

void ListIpMenuButton::actionTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT selectedItem(action->whatsThis());
}

void ListIpMenuButton::addrChange(const QNetworkInterface &, const QString &, const QString &)
{
    Q_EMIT selectedItem(QString());
    if (!menu)
        return;
    removeAddressActions();
    buildAddressActions();
}

void ListIpMenuButton::buildAddressActions()
{
    const QStringList addresses = addressWatcher()->ipAddresses();
    for (const QString &address : addresses) {
        auto *action = new QAction(address, nullptr);
        _actions.append(action);
        action->setWhatsThis(address);
        action->setIconVisibleInMenu(false);
        connect(action, &QAction::triggered, this, &ListIpMenuButton::actionTriggered);
        menu->addAction(action);
    }
}

void ListIpMenuButton::removeAddressActions()
{
    for (QAction *action : std::as_const(_actions)) {
        if (menu)
            menu->removeAction(action);
        action->disconnect(this);
        delete action;
    }
    _actions.clear();
}
