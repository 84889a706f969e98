/*
 * Implements the plain device record on a vector of QVariants, with a table that gives each index
 * its rules. The accessors turn texts and flags into variants and back, and call the ObjectValue
 * base by its qualified name because the method names are the same. The base's hooks isTracked and
 * accepts lead to the virtual isTrackedIndex and isValidValue, where a subclass can change the
 * rules. User data sits in a separate map that commit and rollback here do not touch.
 */
#include "device/defaultdeviceinfo.h"

#include <QDebug>

namespace {

// How each index of the record behaves. tracked: waits for commit; required: refuses an empty
// text; editable: the administrator's field.
struct IndexRule
{
    bool tracked;
    bool required;
    bool editable;
};

// The position of a row is its index, so the rows must follow the DeviceInfo enumeration. A
// surplus row fails to compile, but a missing one at the end silently becomes all false.
constexpr IndexRule indexRules[DeviceInfo::e_Device_InfoCount] = {
    {true, true, true},    // 0 IP
    {false, false, false}, // 1 not used
    {true, true, false},   // 2 ID
    {true, true, false},   // 3 DeviceName
    {false, false, false}, // 4 WifiMode
    {false, false, false}, // 5 Ssid
    {false, false, false}, // 6 WifiIp
    {false, false, false}, // 7 LanIp
    {false, false, false}, // 8 WifiMac
    {false, false, false}, // 9 EthernetMac
    {false, false, false}, // 10 QdvVersion
    {false, false, false}, // 11 Edition
    {false, false, false}, // 12 FirmwareRegion
    {false, false, false}, // 13 FirmwareName
    {false, false, false}, // 14 FirmwareVersion
    {true, false, true},   // 15 Description
    {false, false, false}, // 16 UserNumber
    {false, false, false}, // 17 DisplayLanguage
    {false, false, false}, // 18 TimeZone
    {true, false, true},   // 19 Group
    {true, false, true},   // 20 ZpLiveHub
    {false, false, false}, // 21 ZpLiveGroupId
    {false, false, false}, // 22 PasswordData
    {true, true, false},   // 23 EntryID
    {false, false, false}, // 24 Online
    {false, false, false}, // 25 Awake
    {false, false, false}, // 26 Alert
    {false, false, false}, // 27 not used
};

bool inRange(int index)
{
    return index >= 0 && index < DeviceInfo::e_Device_InfoCount;
}

} // namespace

DefaultDeviceInfo::DefaultDeviceInfo()
{
    // The slots have to exist before the starting values are set.
    resize(e_Device_InfoCount);
    const QVariant zero(QStringLiteral("0"));
    setCommittedValue(e_Device_WifiMode, zero);
    setCommittedValue(e_Device_UserNumber, zero);
    setCommittedValue(e_Device_DisplayLanguage, zero);
    setCommittedValue(e_Device_Online, QVariant(false));
    setCommittedValue(e_Device_Awake, QVariant(true));
}

DefaultDeviceInfo::~DefaultDeviceInfo() = default;

void DefaultDeviceInfo::setValue(int index, const QString &text)
{
    ObjectValue<QVariant>::setValue(index, QVariant(text));
}

QString DefaultDeviceInfo::value(int index) const
{
    // A plain value(index) would call this method again without end. An entry never set reads as
    // an empty text.
    return ObjectValue<QVariant>::value(index).toString();
}

void DefaultDeviceInfo::setFlag(int index, bool value)
{
    ObjectValue<QVariant>::setValue(index, QVariant(value));
}

// Also works on entries stored as text: empty, "0" and "false" read as false, other texts as true.
bool DefaultDeviceInfo::flag(int index) const
{
    return ObjectValue<QVariant>::value(index).toBool();
}

void DefaultDeviceInfo::setUserData(int key, const QVariant &value)
{
    _userData.insert(key, value);
}

QVariant DefaultDeviceInfo::userData(int key) const
{
    return _userData.value(key);
}

bool DefaultDeviceInfo::isModified(int index) const
{
    // A negative index asks whether anything in the record is modified.
    if (index < 0)
        return ObjectValue<QVariant>::isModified();
    return isChanged(index);
}

bool DefaultDeviceInfo::isEditable(int index) const
{
    return inRange(index) && indexRules[index].editable;
}

void DefaultDeviceInfo::commit()
{
    ObjectValue<QVariant>::commit();
}

void DefaultDeviceInfo::rollback()
{
    ObjectValue<QVariant>::rollback();
}

void DefaultDeviceInfo::dump() const
{
    for (int i = 0; i < count(); ++i) {
        // Only the length of the password data is logged, never its text.
        if (i == e_Device_PasswordData && !value(i).isEmpty())
            qDebug().noquote() << QStringLiteral("%1 <hidden, %2 characters>").arg(i).arg(value(i).size());
        else
            qDebug().noquote() << QStringLiteral("%1 \"%2\"").arg(i).arg(value(i));
    }
}

// The caller owns the copy. Flags travel as the texts "true" and "false", which flag() reads back
// correctly. Values go in through setValue, so tracked entries of the copy still wait for a
// commit. The user data and the attached device are not copied.
DeviceInfo *DefaultDeviceInfo::clone() const
{
    auto *copy = new DefaultDeviceInfo;
    for (int i = 0; i < count(); ++i)
        copy->setValue(i, value(i));
    return copy;
}

bool DefaultDeviceInfo::isTrackedIndex(int index) const
{
    return inRange(index) && indexRules[index].tracked;
}

// An empty IP is refused and an empty description accepted. An index outside the table has no rule
// and so refuses nothing here.
bool DefaultDeviceInfo::isValidValue(int index, const QVariant &value) const
{
    return !(inRange(index) && indexRules[index].required && value.toString().isEmpty());
}
