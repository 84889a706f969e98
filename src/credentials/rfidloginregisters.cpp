/*
 * Turns HID device events into reader texts for whoever has set the function of the single shared
 * instance. hidEventCallback drops devices that don't look like keyboards and passes on the event
 * kind with four strings.
 */
#include "credentials/rfidloginregisters.h"

#include "mainwindow/hiddeviceevent.h"

#include <QDebug>

RfidLoginRegisters &RfidLoginRegisters::instance()
{
    static RfidLoginRegisters registers;
    return registers;
}

bool RfidLoginRegisters::isKeyboardClass(const HID_DEVICE_EVENT &event)
{
    const QLatin1String keyboard("keyboard");
    // One match in any of the three fields is enough, as a substring: "HIDKeyboardDevice" passes.
    return event.deviceClass.contains(keyboard, Qt::CaseInsensitive)
        || event.device_instance_path.contains(keyboard, Qt::CaseInsensitive)
        || event.description.contains(keyboard, Qt::CaseInsensitive);
}

QStringList RfidLoginRegisters::readerTexts(const HID_DEVICE_EVENT &event)
{
    // The reader table and its register know readers by their enumerator, "HID".
    return {event.enumerator, QStringLiteral("0x") + event.vid, QStringLiteral("0x") + event.pid,
            event.friendlyName.isEmpty() ? event.description : event.friendlyName};
}

void RfidLoginRegisters::hidEventCallback(void *context, const HID_DEVICE_EVENT *event)
{
    if (!event)
        return;
    qDebug() << "RfidLoginRegisters::hidEventCallback" << event->event << event->device_instance_path
                       << event->enumerator << event->pid << event->vid << event->friendlyName << event->description
                       << event->deviceClass;
    if (!isKeyboardClass(*event))
        return;
    // The cast is unchecked, so the context registered with this callback must be an
    // RfidLoginRegisters or null.
    const auto *registers = static_cast<const RfidLoginRegisters *>(context);
    if (registers && registers->function)
        registers->function(registers->context, event->event, readerTexts(*event));
}
