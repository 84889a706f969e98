#pragma once

#include <QString>

#include "announcements/zpliveactionsitemwidget.h"

class ZpLiveManagerUI;

namespace __ZpLiveHubDeviceListUI {

// The hub page's answer to the clicks of a row widget: the moderator button removes the hub's
// moderator. The manager is the one the program installed unless a test gives its own.
class ZpActionListDelegate final : public ZpLiveActionsItemWidget::ActionsItemDelegate
{
public:
    explicit ZpActionListDelegate(const QString &hubName, ZpLiveManagerUI *manager = nullptr);
    Q_DISABLE_COPY_MOVE(ZpActionListDelegate)

    void onActionClicked(int action) override;

    QString hubName;

private:
    ZpLiveManagerUI *_manager = nullptr;
};

} // namespace __ZpLiveHubDeviceListUI
