/*
 * Carries a click from the hosted column list to the owner: the list calls onSelection, which
 * recovers the action from the context pointer, and commitSelection hands the columns on.
 */
#include "widgets/devicelistactionsaction.h"

DeviceListActionsAction::DeviceListActionsAction(const SelectionCallback &callback, const ColumnStateList &columns)
    : QWidgetAction(nullptr)
    , _list(new DeviceListActionsMenu(nullptr))
    , _callback(callback)
{
    for (const DeviceListActionsMenu::ColumnState &entry : columns)
        _list->addItem(entry);
    _list->setCallback({&DeviceListActionsAction::onSelection, this});
    setDefaultWidget(_list);
}

// QWidgetAction deletes its default widget; a menu that showed it has handed it back by then.
DeviceListActionsAction::~DeviceListActionsAction() = default;

void DeviceListActionsAction::commitSelection(const ColumnStateList &columns)
{
    // The callback runs before the trigger, so a slot on triggered finds the new column state
    // already delivered.
    if (_callback.function)
        _callback.function(_callback.context, columns);
    activate(QAction::Trigger);
}

void DeviceListActionsAction::onSelection(void *context, const ColumnStateList &columns)
{
    static_cast<DeviceListActionsAction *>(context)->commitSelection(columns);
}
