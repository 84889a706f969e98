#pragma once

#include "device/defaultdeviceinfo.h"

#include <QSharedPointer>

class DataObj;
class DeviceData;

// A device record kept in step with a device data object: every accepted edit of a stored entry
// (IP, ID, name, MAC addresses, description, entry id) is written into the record that the
// storage layer sends, the model code as the model's display name, and commit and rollback act
// on both. The record sits in the user-data map under the id of the meta type "pDataObj"; the
// owning device sits in the record's owner link. It tracks the MAC addresses and the model too,
// since they are stored. GUI thread only.
class _DataObjDeviceInfo final : public DefaultDeviceInfo
{
public:
    explicit _DataObjDeviceInfo(const QSharedPointer<DeviceData> &record);
    ~_DataObjDeviceInfo() override;

    void attach(Device *device) override;
    Device *device() const override;
    void setValue(int index, const QString &text) override;
    bool isModified(int index) const override;
    void commit() override;
    void rollback() override;
    void dump() const override;
    bool isTrackedIndex(int index) const override;

    QSharedPointer<DataObj> record() const;

private:
    DeviceData *_deviceRecord() const;
};
