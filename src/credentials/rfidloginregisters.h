#pragma once

#include <QStringList>

struct HID_DEVICE_EVENT;

// The page that wants RFID reader plug-in events, one for the whole program: a {function,
// context} pair, both null while no page waits for a reader. The waiting page also points the
// main window's USB device hook at hidEventCallback with this record as its context.
struct RfidLoginRegisters
{
    // (context, 0 arrived / 1 removed, [device type, "0x" vendor ID, "0x" product ID, name])
    using Function = void (*)(void *context, int kind, const QStringList &reader);

    Function function = nullptr;
    void *context = nullptr;

    static RfidLoginRegisters &instance();

    // The main window's hook: logs the event and hands keyboard-class devices on to the record's
    // function, when it has one. context is the record.
    static void hidEventCallback(void *context, const HID_DEVICE_EVENT *event);

    // Readers type like keyboards: the device's class, instance path or description says so, in
    // any letter case.
    static bool isKeyboardClass(const HID_DEVICE_EVENT &event);
    // The reader's four texts; the name is the friendly name, else the description.
    static QStringList readerTexts(const HID_DEVICE_EVENT &event);
};
