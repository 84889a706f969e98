#pragma once

#include "device/deviceinfo.h"
#include "storage/objectvalue.h"

// The in-memory device record: 28 entries, their committed copies and the user data. Entries 4,
// 16 and 17 start as "0", the awake flag as true, everything else unset. IP, ID, DeviceName and
// EntryID refuse an empty text, so a record never loses its identity by a blank reply.
class DefaultDeviceInfo : public DeviceInfo, public ObjectValue<QVariant>
{
public:
    DefaultDeviceInfo();
    DefaultDeviceInfo(const DefaultDeviceInfo &) = delete;
    DefaultDeviceInfo &operator=(const DefaultDeviceInfo &) = delete;
    ~DefaultDeviceInfo() override;

    void attach(Device *device) override { _device = device; }
    Device *device() const override { return _device; }
    int count() const override { return e_Device_InfoCount; }
    void setValue(int index, const QString &text) override;
    QString value(int index) const override;
    void setFlag(int index, bool value) override;
    bool flag(int index) const override;
    void setUserData(int key, const QVariant &value) override;
    QVariant userData(int key) const override;
    bool isModified(int index) const override;
    // Serves both bases: the record's tracking rule and the value vector's.
    bool isTracked(int index) const override { return isTrackedIndex(index); }
    bool isEditable(int index) const override;
    void commit() override;
    void rollback() override;
    void dump() const override;
    DeviceInfo *clone() const override;

    virtual bool isTrackedIndex(int index) const;
    virtual bool isValidValue(int index, const QVariant &value) const;

protected:
    bool accepts(int index, const QVariant &value) const override { return isValidValue(index, value); }

private:
    Device *_device = nullptr;
};
