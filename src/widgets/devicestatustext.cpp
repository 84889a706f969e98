/*
 * Turns the state of a device into the colour word and the sentence of its status cell. Both ask
 * whether it is online before whether it is awake, so an offline device is never described as
 * sleeping; the sentence first settles the case of a device that is not watched.
 * setDeviceStatusItem writes both results into one table item.
 */
#include "widgets/devicestatustext.h"

#include <QCoreApplication>
#include <QTableWidgetItem>

#include "core/messages.h"
#include "device/device.h"

namespace {

// Message ids. The texts for sleeping, online and offline take the device label as their argument;
// the two hints are used as they come.
enum StatusMessage {
    kSleeping = 141,
    kOnline = 142,
    kOffline = 143,
    kTurnOnHint = 144,
    kTurnOffHint = 145,
};

// The option that switches the display between awake and asleep, with any sub-operation.
constexpr int kDeviceIdleModeOption = 39;
constexpr int kAnySubOperation = -1;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// A device without a preferred handler counts as not supporting the idle mode.
bool supportsIdleMode(const Device &device)
{
    // Held only for the question: a list repaints often and must not keep handlers alive.
    const QSharedPointer<InteractiveCmdHandler> handler = device.commandHandler(Device::e_PreferredHandler);
    return handler && handler->isSupported(kDeviceIdleModeOption, kAnySubOperation);
}

} // namespace

QString deviceStatusColor(const Device &device)
{
    if (!device.isOnline())
        return QStringLiteral("Red");
    return device.isAwake() ? QStringLiteral("Green") : QStringLiteral("Orange");
}

QString deviceUnwatchedText()
{
    return QCoreApplication::translate("DeviceStatus", "Not watched");
}

QString deviceStatusText(const Device &device, bool withHint)
{
    QString name = device.getInfo(DeviceInfo::e_Device_Name);
    if (name.isEmpty())
        name = device.getInfo(DeviceInfo::e_Device_IP);
    const QString label = QLatin1Char('[') + name + QLatin1Char(']');
    const QString dot = QStringLiteral(".");

    // One substitution: a name that itself holds "%1" is shown as typed.
    if (!device.isWatched())
        return QCoreApplication::translate("DeviceStatus",
                   "%1 is not watched: the open-file limit of this computer leaves no socket for it")
                   .arg(label)
            + dot;
    if (!device.isOnline())
        return message(kOffline).arg(label) + dot;

    // Read once, so that state and hint agree: an awake device gets kOnline with kTurnOffHint, a
    // sleeping one kSleeping with kTurnOnHint.
    const bool awake = device.isAwake();
    const QString state = message(awake ? kOnline : kSleeping).arg(label);
    if (withHint && supportsIdleMode(device))
        return state + QStringLiteral(". ") + message(awake ? kTurnOffHint : kTurnOnHint) + dot;
    return state + dot;
}

void setDeviceStatusItem(const Device &device, QTableWidgetItem *item)
{
    if (!item)
        return;
    item->setData(Qt::ToolTipRole, deviceStatusText(device, true));
    item->setData(Qt::DisplayRole, deviceStatusColor(device));
}
