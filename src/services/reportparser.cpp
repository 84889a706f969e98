/*
 * Turns one text report into a device record. The payload is split into pairs at "|" and each pair
 * into key and value at "^"; known keys fill the record, unknown ones are skipped, and a malformed
 * pair rejects the whole report. parseMessage wraps parseReport and logs the reason for a
 * rejection.
 */
#include <QDebug>

#include "device/devicevalues.h"
#include "services/reportingdevicesworker.h"

namespace __ReportingDevices {

namespace {

using Info = Device::DeviceInfo;

// Payload keys and the record values they fill; keys are matched exactly.
struct KeyIndex
{
    const char *key;
    int index;
};

constexpr KeyIndex payloadKeys[] = {
    {"ID", Info::e_Device_ID},
    {"NAME", Info::e_Device_Name},
    {"WMODE", Info::e_Device_WifiMode},
    {"SSID", Info::e_Device_Ssid},
    {"WIP", Info::e_Device_WifiIp},
    {"LIP", Info::e_Device_LanIp},
    {"MAC", Info::e_Device_WifiMac},
    {"ETHMAC", Info::e_Device_EthernetMac},
    {"VER", Info::e_Device_QdvVersion},
};

constexpr int MinPairs = 8;

int indexOfKey(QStringView key)
{
    for (const KeyIndex &entry : payloadKeys) {
        if (key == QLatin1String(entry.key))
            return entry.index;
    }
    return -1;
}

} // namespace

bool parseReport(const QString &address, quint16 port, const QString &payload, ReportingDevices::pDeviceInfo &info,
                 DropKind *error)
{
    // Cleared first and assigned only at the very end, so info is null after a failure and never
    // holds a half-filled record.
    info.reset();
    const QList<QStringView> pairs = QStringView(payload).split(QLatin1Char('|'));
    // Counts pieces, not known keys: a payload with six "|" gives seven and is dropped, one with
    // seven "|" passes.
    if (pairs.size() < MinPairs) {
        if (error)
            *error = DropKind::FewPairs;
        return false;
    }
    auto record = ReportingDevices::pDeviceInfo::create();
    record->setValue(Info::e_Device_IP, address);
    record->setValue(1, QString::number(port));
    for (QStringView pair : pairs) {
        const QList<QStringView> nv = pair.split(QLatin1Char('^'));
        // Exactly one "^" is needed: "SSID^home" gives two parts, while "SSID", "A^B^C" or the
        // empty piece after a trailing "|" ends the parse.
        if (nv.size() != 2) {
            if (error)
                *error = DropKind::BadPair;
            return false;
        }
        const int index = indexOfKey(nv.at(0));
        if (index >= 0)
            record->setValue(index, nv.at(1).toString());
    }
    // The WiFi MAC wins over the Ethernet one; with ID 7 and MAC M the description becomes "7
    // (M)", and without either MAC it is not set here.
    QString mac = record->value(Info::e_Device_WifiMac);
    if (mac.isEmpty())
        mac = record->value(Info::e_Device_EthernetMac);
    if (!mac.isEmpty())
        record->setValue(Info::e_Device_Description,
                         QStringLiteral("%1 (%2)").arg(record->value(Info::e_Device_ID), mac));
    record->commit();
    record->_ipNumber = DeviceValues::ipToNumber(address);
    record->_idNumber = DeviceValues::parseDeviceId(record->value(Info::e_Device_ID));
    info = record;
    return true;
}

} // namespace __ReportingDevices

bool ReportingDevices::parseMessage(const QString &address, quint16 port, const QString &payload, pDeviceInfo &info)
{
    __ReportingDevices::DropKind error = __ReportingDevices::DropKind::Count;
    if (__ReportingDevices::parseReport(address, port, payload, info, &error))
        return true;
    if (error == __ReportingDevices::DropKind::FewPairs)
        qInfo().noquote() << "ReportingDevices::parseMessage pairs.length() < 8, error";
    else
        qInfo().noquote() << "ReportingDevices::parseMessage nv.length() != 2, error";
    return false;
}
