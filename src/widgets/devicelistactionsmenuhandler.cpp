#include "widgets/devicelistactionsmenuhandler.h"

#include <QDebug>
#include <QMenu>
#include <QTableWidget>

#include "widgets/devicelistactionsaction.h"

DeviceListActionsMenuHandler::DeviceListActionsMenuHandler(QTableWidget *table)
    : _table(table)
{
}

DeviceListActionsMenuHandler::~DeviceListActionsMenuHandler()
{
    delete _menu;
}

void DeviceListActionsMenuHandler::exec()
{
    _menu = new QMenu;
    connect(_menu, &QMenu::triggered, this, &DeviceListActionsMenuHandler::slot_actionTriggered);
    connect(_menu, &QMenu::aboutToHide, this, &DeviceListActionsMenuHandler::slot_onMenuHide);

    auto *action = new DeviceListActionsAction({&DeviceListActionsMenuHandler::storeColumns, this}, _columns);
    action->setIconVisibleInMenu(false);
    _menu->addAction(action);

    const QPoint at = _table ? _table->mapToGlobal(_position) : _position;
    _menu->exec(at);

    // The menu hands the list widget back to the action when it goes; the action has no parent,
    // so it is deleted here, and the list widget with it.
    delete _menu;
    _menu = nullptr;
    delete action;
}

void DeviceListActionsMenuHandler::slot_actionTriggered(QAction *)
{
}

void DeviceListActionsMenuHandler::slot_onMenuHide()
{
    qDebug() << "DeviceListActionsMenuHandler::slot_onMenuHide";
}

void DeviceListActionsMenuHandler::storeColumns(void *context, const ColumnStateList &columns)
{
    static_cast<DeviceListActionsMenuHandler *>(context)->_columns = columns;
}
