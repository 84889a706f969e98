#pragma once

#include "storage/dataobjval.h"

class DeviceDataKey
{
public:
    enum Key {
        e_ip = 0,
        e_device_id,
        e_device_name,
        e_description,
        e_wifi_mac,
        e_lan_mac,
        e_device_type,
        e_access_token,
        e_owner,
        e_modified_time,
        e_DN,
        e_extension1,
    };
};

// A managed device, type name "Device"; matched by its IP address. DN is "NULL" until the server
// has stored the record.
class DeviceData final : public DataObjVal<DeviceDataKey::Key>, public DeviceDataKey
{
public:
    DeviceData();

    static DeviceData *cast(const QSharedPointer<DataObj> &record);
};
