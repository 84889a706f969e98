#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "core/devicetimezone.h"
#include "devopt/devicexmldata.h"
#include "devopt/legacyreplyrecords.h"
#include "dialogs/wificonnectto.h"

// The item lists of the settings page's display-format, language and time-zone boxes, computed
// from what the device reported and nothing else, so that the page only fills its boxes with them.
namespace DeviceSettingLists {

// One format the device offers: its own name for it and the value that selects it.
using DisplayFormatPair = DevOptDef::DISPLAY_SETTING_ENTRY;

struct Item
{
    QString text;
    QVariant data;

    friend bool operator==(const Item &, const Item &) = default;
};

// The formats a user can choose, in the device's order, named for people. A name no rule knows is
// listed as the device names it, since the device offers it all the same; of the 4K 30 Hz and
// 60 Hz forms only the last one listed is offered, at the end. An empty list gives the five
// formats every device has.
QList<Item> displayFormats(const QList<DisplayFormatPair> &pairs, const QString &autoConfigText);

// The on-screen languages with their device codes: simplified Chinese where the firmware has it,
// Korean where the device supports it.
QList<Item> displayLanguages(bool simplifiedChinese, bool korean);

// The zones to choose from: the device's own list when it gave one, else the built-in one, then
// "None" (noneText, data "None").
QList<Item> timeZones(const QList<DevDef::DEVICE_TIMEZONE> &deviceZones,
                      const QList<DeviceTimeZone::TimeZoneStr> &builtIn, const QString &noneText);

// The zone of the built-in list that stands for a zone the list does not name: the old name of a
// renamed zone, or a city that an entry names beside its own ("Amsterdam, Berlin"). Empty when the
// zone has no such entry.
QString listedZoneFor(const QString &zone);

// The hotspot channels a Wi-Fi dialog offers. Only a device that reports its channels (fromDevice)
// gets a list: the channels it reported, those above 13 on 5 GHz, or, when it reported none, the
// default plan of its type and Wi-Fi region. Without it the list is empty and the dialog shows no
// channel row.
QList<WifiChannel> hotspotChannels(bool fromDevice, const QList<uint> &reported, int deviceType, int regionCode);

} // namespace DeviceSettingLists
