#pragma once

#include <QString>
#include <QVariant>

class Device;

// Everything the program knows about one device: 28 indexed entries (texts, and the flags 24
// online, 25 awake, 26 alert) plus user data under the keys of the DeviceUserData registry. It is
// an interface so that other stores (a backend data object, the status-report listener) can
// present themselves as a device record. Entries the administrator edits are held back until
// commit; values the device reports are stored at once. GUI thread only.
class DeviceInfo
{
public:
    enum Index {
        e_Device_IP = 0,
        e_Device_ID = 2,
        e_Device_Name = 3,
        e_Device_WifiMode = 4,
        e_Device_Ssid = 5,
        e_Device_WifiIp = 6,
        e_Device_LanIp = 7,
        e_Device_WifiMac = 8,
        e_Device_EthernetMac = 9,
        e_Device_QdvVersion = 10,
        e_Device_Edition = 11,
        e_Device_FirmwareRegion = 12,
        e_Device_FirmwareName = 13,
        e_Device_FirmwareVersion = 14,
        e_Device_Description = 15,
        e_Device_UserNumber = 16,
        e_Device_DisplayLanguage = 17,
        e_Device_TimeZone = 18,
        e_Device_Group = 19,
        e_Device_ZpLiveHub = 20,
        e_Device_ZpLiveGroupId = 21,
        e_Device_PasswordData = 22,
        e_Device_EntryID = 23,
        e_Device_Online = 24,
        e_Device_Awake = 25,
        e_Device_Alert = 26,
        e_Device_InfoCount = 28,
    };

    virtual ~DeviceInfo() = default;

    // The owning device; not owned by the record.
    virtual void attach(Device *device) = 0;
    virtual Device *device() const = 0;
    virtual int count() const = 0;
    virtual void setValue(int index, const QString &text) = 0;
    virtual QString value(int index) const = 0;
    virtual void setFlag(int index, bool value) = 0;
    virtual bool flag(int index) const = 0;
    virtual void setUserData(int key, const QVariant &value) = 0;
    // An invalid value when nothing is stored under the key.
    virtual QVariant userData(int key) const = 0;
    // An index below 0 asks whether anything is modified.
    virtual bool isModified(int index) const = 0;
    // Whether a value set at the index waits for commit.
    virtual bool isTracked(int index) const = 0;
    // Whether the administrator edits the index (copied when an edited record is applied).
    virtual bool isEditable(int index) const = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Writes the entries to the debug log; the settings password never appears in it.
    virtual void dump() const {}
    // A new independent record with the same entries, owned by the caller.
    virtual DeviceInfo *clone() const = 0;

protected:
    DeviceInfo() = default;
    DeviceInfo(const DeviceInfo &) = default;
    DeviceInfo &operator=(const DeviceInfo &) = default;
};
