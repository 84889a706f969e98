#include "devicemanager/deviceeventfilter.h"

void _DeviceEventFilter::filter(const QSharedPointer<Event> &event)
{
    if (event)
        event->accept();
}

QList<Device *> _DeviceEventFilter::devicesWithId(const QString &id) const
{
    return _lookup.function ? _lookup.function(_lookup.context, id) : QList<Device *>();
}
