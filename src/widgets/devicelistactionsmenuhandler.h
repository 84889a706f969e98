#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "widgets/devicelistactionsmenu.h"

class QMenu;
class QAction;
class QTableWidget;

// Runs the Hide/Show columns menu of one table, modally, and keeps the column list as the user
// left it: the state of the last click, or the list as given when nothing was clicked. Made on
// the caller's stack for one menu; the menu exists only while exec runs.
class DeviceListActionsMenuHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceListActionsMenuHandler)

public:
    using ColumnStateList = DeviceListActionsMenu::ColumnStateList;

    explicit DeviceListActionsMenuHandler(QTableWidget *table);
    ~DeviceListActionsMenuHandler() override;

    // In the table's coordinates.
    void setPosition(const QPoint &position) { _position = position; }
    void setColumns(const ColumnStateList &columns) { _columns = columns; }
    ColumnStateList columns() const { return _columns; }

    // Returns when the menu has closed.
    void exec();

public Q_SLOTS:
    void slot_actionTriggered(QAction *action);
    void slot_onMenuHide();

private:
    static void storeColumns(void *context, const ColumnStateList &columns);

    QPointer<QTableWidget> _table;
    QPoint _position;
    QMenu *_menu = nullptr;
    ColumnStateList _columns;
};
