#pragma once

#include "device/deviceinfo.h"
#include "devopt/devicefeaturelist.h"
#include "devopt/devicexmldata.h"

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

// User data lets any part attach its own values to a device record under process-wide keys.
// A register acquires a key for an identity: the CRC-32 of a name (named and anonymous
// registers) or a Qt meta-type id (custom-type registers). Registers of the same identity share
// one key; the key is given up when the last of them is destroyed. Keys are random, so no part
// can rely on another's number. GUI thread only (and program start and exit).
namespace DeviceUserData {

using DeviceFeatureList = DevDef::DEVICE_FEATURE_LIST;
using DeviceAlertMsgList = QList<DevDef::DEVICE_ALERT_MSG>;
using DeviceTimezoneList = QList<DevDef::DEVICE_TIMEZONE>;

class Register
{
public:
    Register();
    Register(const Register &) = delete;
    Register &operator=(const Register &) = delete;
    virtual ~Register();

    virtual const char *name() const { return nullptr; }

    int key() const { return _key; }
    // The identity stored for the key; 0 when the key is not registered.
    int typeId() const;

    // The key registered for (identity, kind), -1 when there is none. kind is true for a meta-type
    // id, false for the CRC-32 of a name.
    static int findKey(int identity, bool kind);

protected:
    int acquireKey(int identity, bool kind);

private:
    int _key = -1;
};

class NamedRegister final : public Register
{
public:
    explicit NamedRegister(const char *name);

    const char *name() const override { return _name.constData(); }

private:
    QByteArray _name;
};

// A key under a random name that collides with no name registered so far.
class AnonymousRegister final : public Register
{
public:
    AnonymousRegister();

    const char *name() const override { return _name.constData(); }

private:
    QByteArray _name;
};

// The key of a value type, by its Qt meta-type id.
template<typename T>
class CustomTypeRegister final : public Register
{
public:
    CustomTypeRegister() { acquireKey(QMetaType::fromType<T>().id(), true); }

    const char *name() const override { return QMetaType(typeId()).name(); }
};

// The key of a registered value type; -1 before the type's register exists.
template<typename T>
int customTypeKey()
{
    return Register::findKey(QMetaType::fromType<T>().id(), true);
}

// Registers the meta types kept as user data and makes their registers, once; the accessors
// below call it, and program start may call it earlier.
void registerCustomTypes();

// The stored value of type T, or an empty value when the record holds none or something that
// does not convert to T.
template<typename T>
T customTypeValue(const DeviceInfo &info)
{
    registerCustomTypes();
    const QVariant stored = info.userData(customTypeKey<T>());
    if (!stored.isValid() || !stored.canConvert<T>())
        return T();
    return stored.value<T>();
}

template<typename T>
void setCustomTypeValue(DeviceInfo &info, const T &value)
{
    registerCustomTypes();
    info.setUserData(customTypeKey<T>(), QVariant::fromValue(value));
}

DeviceFeatureList getDeviceFeatureList(const DeviceInfo &info);
void setDeviceFeatureList(DeviceInfo &info, const DeviceFeatureList &list);
// The announcements a panel holds.
DeviceAlertMsgList getDeviceAlertMsgList(const DeviceInfo &info);
void setDeviceAlertMsgList(DeviceInfo &info, const DeviceAlertMsgList &list);
// The one announcement last sent to the device.
DevDef::DEVICE_ALERT_MSG getDeviceAlertMsg(const DeviceInfo &info);
void setDeviceAlertMsg(DeviceInfo &info, const DevDef::DEVICE_ALERT_MSG &message);
// The time zones the device offers.
DeviceTimezoneList getDeviceTimezoneList(const DeviceInfo &info);
void setDeviceTimezoneList(DeviceInfo &info, const DeviceTimezoneList &list);

} // namespace DeviceUserData
