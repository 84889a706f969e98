/*
 * Turns a click on the moderator button of a row into a request to the live manager for this hub;
 * other actions are ignored.
 */
#include "announcements/zpactionlistdelegate.h"

#include "device/devicemanageraccess.h"
#include "devicemanager/zplivemanagerui.h"

namespace __ZpLiveHubDeviceListUI {

ZpActionListDelegate::ZpActionListDelegate(const QString &hubName, ZpLiveManagerUI *manager)
    : hubName(hubName)
    , _manager(manager)
{
}

void ZpActionListDelegate::onActionClicked(int action)
{
    if (action != ZpLiveActionsItemWidget::e_Moderator)
        return;
    // The installed manager is looked up at each click, not kept. When there is none, the click
    // does nothing.
    ZpLiveManagerUI *manager = _manager;
    if (!manager) {
        DeviceManagerAccess *access = DeviceManagerAccess::instance();
        manager = access ? access->zpLiveManagerUI() : nullptr;
    }
    if (manager)
        manager->updateZpLiveHubModerator(hubName, QString());
}

} // namespace __ZpLiveHubDeviceListUI
