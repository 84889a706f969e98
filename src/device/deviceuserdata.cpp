/*
 * Gives registers process-wide integer keys and counts how many registers share each key. A
 * register turns its name into a CRC-32 identity and takes the key of that identity, or a new
 * random one; the last register to go frees the key. The getters and setters at the end keep one
 * value of each custom type in a device's record.
 */
#include "device/deviceuserdata.h"

#include "core/textutils.h"

#include <QDebug>
#include <QMap>
#include <QRandomGenerator>

#include <quacrc32.h>

#include <limits>
#include <memory>

namespace {

// Both fields together identify a key, so the same number may occur once for each kind. The named
// and anonymous registers below use kind false.
struct Identity
{
    int identity = 0;
    bool kind = false;
};

// The process-wide key tables; created with the first register, so they outlive every register
// made at program start.
struct Registry
{
    QMap<int, Identity> identities;
    QMap<int, int> userCounts;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

int crc32Of(const QByteArray &bytes)
{
    // The unsigned checksum may turn negative here: 0xffffffff becomes -1. That is harmless for an
    // identity; only keys must not be negative.
    return int(QuaCrc32().calculate(bytes));
}

// A key no identity holds yet; non-negative, since -1 means "no key".
int unusedKey()
{
    const Registry &r = registry();
    int key = 0;
    do {
        // bounded excludes its limit, so keys run from 0 to one below the largest int.
        key = int(QRandomGenerator::system()->bounded(std::numeric_limits<int>::max()));
    } while (r.identities.contains(key));
    return key;
}

struct CustomTypeRegisters
{
    DeviceUserData::CustomTypeRegister<DeviceUserData::DeviceTimezoneList> timezoneList;
    DeviceUserData::CustomTypeRegister<DeviceUserData::DeviceAlertMsgList> alertMsgList;
    DeviceUserData::CustomTypeRegister<DeviceUserData::DeviceFeatureList> featureList;
    DeviceUserData::CustomTypeRegister<DevDef::DEVICE_ALERT_MSG> alertMsg;
};

} // namespace

namespace DeviceUserData {

Register::Register()
{
    // Building the tables before this constructor finishes means they are destroyed after any
    // static register, whose destructor still needs them.
    registry();
}

Register::~Register()
{
    // A register that never acquired a key has no count to give back.
    if (_key < 0)
        return;
    Registry &r = registry();
    // With two users the count drops to 1 and the key stays. With one it drops to 0, both entries
    // go, and the number may be drawn again.
    const int count = r.userCounts.value(_key) - 1;
    if (count > 0) {
        r.userCounts.insert(_key, count);
        return;
    }
    r.userCounts.remove(_key);
    r.identities.remove(_key);
}

int Register::typeId() const
{
    // A key without an identity yields 0, from the default Identity.
    return registry().identities.value(_key).identity;
}

int Register::findKey(int identity, bool kind)
{
    const Registry &r = registry();
    // The map is ordered by key, so finding an identity takes a walk through all entries.
    for (auto it = r.identities.cbegin(); it != r.identities.cend(); ++it) {
        if (it->identity == identity && it->kind == kind)
            return it.key();
    }
    return -1;
}

int Register::acquireKey(int identity, bool kind)
{
    Registry &r = registry();
    int key = findKey(identity, kind);
    if (key < 0) {
        key = unusedKey();
        r.identities.insert(key, Identity{identity, kind});
    }
    // A missing count reads as 0, so a new key starts at 1 and a shared one goes up by one.
    r.userCounts.insert(key, r.userCounts.value(key) + 1);
    _key = key;
    return key;
}

NamedRegister::NamedRegister(const char *name)
    : _name(name)
{
    acquireKey(crc32Of(_name), false);
    qDebug().noquote() << "NamedRegister::NamedRegister" << QString::fromUtf8(_name).prepend('"').append('"')
                       << key() << registry().userCounts.value(key());
}

AnonymousRegister::AnonymousRegister()
{
    int identity = 0;
    do {
        _name = randomHexString(16).toUtf8();
        // Draws again while the checksum is taken, because sharing an identity would mean sharing
        // another register's key.
        identity = crc32Of(_name);
    } while (findKey(identity, false) >= 0);
    acquireKey(identity, false);
    qDebug().noquote() << "AnonymousRegister::AnonymousRegister" << QString::fromUtf8(_name).prepend('"').append('"')
                       << key() << registry().userCounts.value(key());
}

void registerCustomTypes()
{
    // The static makes this run once, and later calls do nothing. The registers hold their keys
    // until the program ends.
    static const std::unique_ptr<CustomTypeRegisters> registers = [] {
        qRegisterMetaType<DeviceTimezoneList>("DeviceUserData::DeviceTimezoneList");
        qRegisterMetaType<DeviceAlertMsgList>("DeviceUserData::DeviceAlertMsgList");
        qRegisterMetaType<DeviceFeatureList>("DeviceUserData::DeviceFeatureList");
        return std::make_unique<CustomTypeRegisters>();
    }();
}

// The type alone selects the value, so a record holds at most one feature list; the pairs below
// work the same way.
DeviceFeatureList getDeviceFeatureList(const DeviceInfo &info)
{
    return customTypeValue<DeviceFeatureList>(info);
}

void setDeviceFeatureList(DeviceInfo &info, const DeviceFeatureList &list)
{
    setCustomTypeValue(info, list);
}

DeviceAlertMsgList getDeviceAlertMsgList(const DeviceInfo &info)
{
    return customTypeValue<DeviceAlertMsgList>(info);
}

void setDeviceAlertMsgList(DeviceInfo &info, const DeviceAlertMsgList &list)
{
    setCustomTypeValue(info, list);
}

DevDef::DEVICE_ALERT_MSG getDeviceAlertMsg(const DeviceInfo &info)
{
    return customTypeValue<DevDef::DEVICE_ALERT_MSG>(info);
}

void setDeviceAlertMsg(DeviceInfo &info, const DevDef::DEVICE_ALERT_MSG &message)
{
    setCustomTypeValue(info, message);
}

DeviceTimezoneList getDeviceTimezoneList(const DeviceInfo &info)
{
    return customTypeValue<DeviceTimezoneList>(info);
}

void setDeviceTimezoneList(DeviceInfo &info, const DeviceTimezoneList &list)
{
    setCustomTypeValue(info, list);
}

} // namespace DeviceUserData
