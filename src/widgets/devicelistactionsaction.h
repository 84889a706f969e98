#pragma once

#include <QWidgetAction>

#include "widgets/devicelistactionsmenu.h"

// The one entry of the Hide/Show columns menu: a widget action whose widget is the column list.
// Each click in the list reaches the stored callback with the whole list and then triggers the
// action. The list widget belongs to the action and goes with it.
class DeviceListActionsAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceListActionsAction)

public:
    using ColumnStateList = DeviceListActionsMenu::ColumnStateList;
    using SelectionCallback = DeviceListActionsMenu::SelectionCallback;

    DeviceListActionsAction(const SelectionCallback &callback, const ColumnStateList &columns);
    ~DeviceListActionsAction() override;

    void commitSelection(const ColumnStateList &columns);

    DeviceListActionsMenu *listWidget() const { return _list; }

private:
    static void onSelection(void *context, const ColumnStateList &columns);

    DeviceListActionsMenu *_list = nullptr;
    SelectionCallback _callback;
};
