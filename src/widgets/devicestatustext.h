#pragma once

#include <QString>

class Device;
class QTableWidgetItem;

// What a device list shows in its status column. The colour word ("Red", "Green", "Orange") is
// the key of the status LED and is never translated; the sentence is the translated tool tip.
// Free functions without state; GUI thread, like the devices they read.

// "Red" when the device is offline, else "Green" when it is awake, else "Orange".
QString deviceStatusColor(const Device &device);

// "[name] is online." and its kin (for a device nothing watches, why not); with withHint, an online device whose preferred handler
// supports the idle mode also gets the double-click hint that the LED column acts on. The name
// is the address when the device has none.
QString deviceStatusText(const Device &device, bool withHint);

// What a row says of a device that got no socket (past the open-file budget): "Not watched",
// and as the status sentence why.
QString deviceUnwatchedText();

// The sentence with the hint as tool tip, the colour word as display text.
void setDeviceStatusItem(const Device &device, QTableWidgetItem *item);
