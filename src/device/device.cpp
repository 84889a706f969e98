#include "device/device.h"

#include <QDebug>

#include "device/internalfilter.h"

Device::Device(QObject *parent, DeviceInfo *info)
    : QObject(parent), _info(info ? info : new DefaultDeviceInfo)
{
    _info->attach(this);
    _internalFilter = new __Device::_InternalFilter(this, RoutineCallback{&Device::_icrEventCallback, this});
}

Device::~Device()
{
    // The filter goes first so that an up event a filter still holds can no longer reach us.
    delete _internalFilter;
    delete _info;
}

void Device::setEventFilter(const QSharedPointer<DeviceEventFilter> &filter)
{
    _internalFilter->setExternalFilter(filter);
}

Device::RoutineCallback Device::aliveEventReceiver() const
{
    return _internalFilter->eventPath();
}

QString Device::getInfo(int index) const
{
    return _info->value(index);
}

bool Device::isOnline() const
{
    return _info->flag(DeviceInfo::e_Device_Online);
}

bool Device::isAwake() const
{
    return _info->flag(DeviceInfo::e_Device_Awake);
}

void Device::_icrEventCallback(void *context, pInteractiveCmdRoutineEvent *event)
{
    if (context && event && *event)
        static_cast<Device *>(context)->icrEventCallback(*event);
}

void Device::icrEventCallback(const pInteractiveCmdRoutineEvent &event)
{
    if (event->type != InteractiveCmdRoutineEvent::AliveState)
        return;
    const auto &alive = static_cast<const AliveStateEvent &>(*event);
    qInfo() << "e->device_id : " << alive.text << getInfo(DeviceInfo::e_Device_IP);
    if (!alive.text.isEmpty())
        _info->setValue(DeviceInfo::e_Device_ID, alive.text);
    handleAliveState(alive.state);
}

void Device::handleAliveState(int state)
{
    const QString address = getInfo(DeviceInfo::e_Device_IP);
    switch (state) {
    case AliveStateEvent::Down:
        qInfo().noquote() << address + " is down";
        _info->setFlag(DeviceInfo::e_Device_Awake, true);
        _info->setFlag(DeviceInfo::e_Device_Alert, false);
        _info->setFlag(DeviceInfo::e_Device_Online, false);
        notify(Disconnected, 0);
        break;
    case AliveStateEvent::Up:
        qInfo().noquote() << address + " is up";
        _info->setFlag(DeviceInfo::e_Device_Online, true);
        notify(Connected, 0);
        break;
    case AliveStateEvent::Sleep:
    case AliveStateEvent::Awake:
        qInfo().noquote() << address + (state == AliveStateEvent::Sleep ? " is sleep" : " is awake");
        _info->setFlag(DeviceInfo::e_Device_Awake, state == AliveStateEvent::Awake);
        _info->setFlag(DeviceInfo::e_Device_Online, true);
        notify(IdleModeStateChanged, 0);
        break;
    default:
        break;
    }
}

int Device::notify(int kind, int argument)
{
    switch (kind) {
    case Connected: Q_EMIT g_connected(); break;
    case Disconnected: Q_EMIT g_disconnected(); break;
    case IdleModeStateChanged: Q_EMIT s_idleModeStateChanged(); break;
    case TypeVersionVerified: Q_EMIT s_typeVersionVerified(); break;
    case PasswordStateChanged: Q_EMIT s_passwordStateChanged(); break;
    case UserNumberChanged: Q_EMIT s_userNumberChanged(); break;
    case IdChanged: Q_EMIT s_idChanged(); break;
    case CryptoSessionStateChanged: Q_EMIT s_cryptoSessionStateChanged(); break;
    case ZpAlertStatusChanged: Q_EMIT s_zpAlertStatusChanged(); break;
    case FeatureListUpdated: Q_EMIT s_featureListUpdated(); break;
    default: return 0;
    }
    if (notifier.function)
        return notifier.function(notifier.context, this, kind, argument);
    return 0;
}
