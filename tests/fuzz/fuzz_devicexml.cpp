// The XML documents from devices and the program's cache files: home-screen configuration and
// background list, announcements and time zones. Every reader sees the same input.

#include "fuzzsupport.h"

#include "devopt/devicexmldata.h"

namespace {

void background(const QByteArray &data)
{
    const QStringList before{QStringLiteral("kept.png")};
    QStringList names = before;
    int days = 7;
    if (!DevDef::fromDeviceHomeScreenBackgroundXmlData(data, names, days))
        return;
    // Names become cache file names, so none may leave the cache folder.
    for (const QString &name : std::as_const(names)) {
        FUZZ_CHECK(!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."));
        FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
        FUZZ_CHECK(!name.contains(QChar(0)));
    }
}

void alerts(const QByteArray &data)
{
    QList<DevDef::DEVICE_ALERT_MSG> messages;
    (void)DevDef::fromDeviceAlertMsgXmlData(data, messages);
    if (messages.isEmpty())
        return;
    // What the program sends on to its panels must read as what it read.
    QList<DevDef::DEVICE_ALERT_MSG> again;
    FUZZ_CHECK(DevDef::fromDeviceAlertMsgXmlData(DevDef::toDeviceAlertMsgXmlData(messages), again));
    FUZZ_CHECK(again == messages);
}

void timezones(const QByteArray &data)
{
    QList<DevDef::DEVICE_TIMEZONE> zones;
    const bool any = DevDef::fromDeviceTimezoneListXmlData(data, zones);
    FUZZ_CHECK(any == !zones.isEmpty());
    for (const DevDef::DEVICE_TIMEZONE &zone : std::as_const(zones))
        FUZZ_CHECK(!zone.id.isEmpty() && !zone.offset.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);

    bool ok = true;
    const homescreenconfig::LayoutOptions options = DevDef::fromDeviceHomeScreenConfigXmlData(input, &ok);
    if (ok)
        (void)DevDef::toDeviceHomeScreenConfigXmlData(options);
    background(input);
    alerts(input);
    timezones(input);
    (void)DevDef::colorFromArgbText(QString::fromUtf8(input));
    return 0;
}
