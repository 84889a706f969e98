#include "upgrade/fwupdaterowdelegates.h"

#include <QBrush>
#include <QColor>
#include <QTableWidgetItem>

#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "widgets/devicestatustext.h"

namespace __FirmwareUpdateUI {

namespace {

using Info = Device::DeviceInfo;

// Editions whose name the model code does not give: by the beginning of DeviceInfo 12, the
// type column's name and the model column's.
struct EditionName
{
    const char *prefix;
    const char *typeText;
    const char *modelText;
    bool typeAnnounced; // whether a change of the type column reaches the record's callback
};

constexpr EditionName kEditionNames[] = {
    {"P63", "ZeloBeam ZB-H39", "ZeloBeam-ZB-P63", false},
    {"ZPW52", "Quenlake ZeloPanel PX3 Zaz", "Quenlake ZeloPanel PX3 Zaz", true},
    {"ZPW66", "QUENLAKE PY3 SERIES", "PY3 SERIES", false},
};

bool isLive(const RowsAlive &alive)
{
    return alive && *alive;
}

} // namespace

FwUpdateInfoRefreshDelegate::FwUpdateInfoRefreshDelegate(Device *device, RowsAlive alive)
    : _device(device)
    , _alive(std::move(alive))
{
}

FwUpdateInfoRefreshDelegate::~FwUpdateInfoRefreshDelegate() = default;

void FwUpdateInfoRefreshDelegate::append(QTableWidgetItem *item, const Callback &callback, int index, bool modelFlag)
{
    _records.append({item, callback, index, modelFlag});
}

QString FwUpdateInfoRefreshDelegate::modelText(const Device &device, bool modelColumn, bool *callBack)
{
    const QString region = device.getInfo(Info::e_Device_FirmwareRegion);
    if (callBack)
        *callBack = true;
    for (const EditionName &edition : kEditionNames) {
        if (region.startsWith(QLatin1String(edition.prefix))) {
            if (callBack && !modelColumn)
                *callBack = edition.typeAnnounced;
            return QString::fromLatin1(modelColumn ? edition.modelText : edition.typeText);
        }
    }
    return DeviceValues::modelDisplayName(
        DevDef::deviceTypeFromModelName(device.getInfo(Info::e_Device_FirmwareName)), region);
}

void FwUpdateInfoRefreshDelegate::_call(const Record &record, const QString &text, int index, Device *device)
{
    if (record.callback.function)
        record.callback.function(record.callback.context, text, index, device);
}

void FwUpdateInfoRefreshDelegate::refreshed(const QString &text, int index)
{
    Device *device = _device.data();
    if (!device || !isLive(_alive) || _records.isEmpty())
        return;
    for (const Record &record : std::as_const(_records)) {
        if (record.index != index)
            continue;
        switch (index) {
        case Info::e_Device_Online: {
            const bool known = text == QLatin1String("true") || text == QLatin1String("false");
            if (text == QLatin1String("true"))
                record.item->setText(device->isAwake() ? QStringLiteral("Green") : QStringLiteral("Orange"));
            else if (text == QLatin1String("false"))
                record.item->setText(QStringLiteral("Red"));
            record.item->setToolTip(deviceStatusText(*device, false));
            if (known)
                _call(record, text, index, device);
            break;
        }
        case Info::e_Device_FirmwareName: {
            bool callBack = true;
            const QString shown = modelText(*device, record.modelFlag, &callBack);
            record.item->setText(shown);
            if (callBack)
                _call(record, shown, index, device);
            break;
        }
        default:
            record.item->setText(text);
            _call(record, text, index, device);
            break;
        }
    }
    if (index == Info::e_Device_Awake) {
        QTableWidgetItem *light = _records.constFirst().item;
        if (text == QLatin1String("true"))
            light->setText(QStringLiteral("Green"));
        else if (text == QLatin1String("false"))
            light->setText(QStringLiteral("Orange"));
        light->setToolTip(deviceStatusText(*device, false));
    }
}

UpdateStatusDelegate::UpdateStatusDelegate(QTableWidgetItem *statusItem, RowsAlive alive)
    : _statusItem(statusItem)
    , _alive(std::move(alive))
{
}

UpdateStatusDelegate::~UpdateStatusDelegate() = default;

void UpdateStatusDelegate::onReport(const QString &message, bool error, int, int, int, const QByteArray *)
{
    update(message, error);
}

void UpdateStatusDelegate::update(const QString &text, bool failed)
{
    if (!_statusItem || !isLive(_alive))
        return;
    _statusItem->setText(text);
    _statusItem->setForeground(QBrush(failed ? QColor(Qt::red) : QColor(Qt::blue)));
}

} // namespace __FirmwareUpdateUI
