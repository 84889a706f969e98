#pragma once

#include <QObject>

namespace __ZpLiveHubDeviceListUI {

// Greys a row widget out while its device is disconnected: the page connects the device's
// g_connected() and g_disconnected() to the slots and sig_actionEnable to the row widget's
// setActionEnable. Made a child of the row widget, so it goes with the row.
class ActItemWidgetSigMapper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActItemWidgetSigMapper)

public:
    explicit ActItemWidgetSigMapper(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

Q_SIGNALS:
    void sig_actionEnable(int action, bool enabled);

public Q_SLOTS:
    void slot_connected() { Q_EMIT sig_actionEnable(0, true); }
    void slot_disconnected() { Q_EMIT sig_actionEnable(0, false); }
};

} // namespace __ZpLiveHubDeviceListUI
