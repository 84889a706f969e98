#pragma once

// The device-control rights of the signed-in user on one device. The device manager clears a
// bit when the user lacks the matching right; the settings checks read them.
class DeviceOptCtrl
{
public:
    enum Right {
        ReadRight = 1,  // may read device settings
        WriteRight = 2, // may change them
    };

    virtual ~DeviceOptCtrl() = default;

    int deviceOptCtrl() const { return _deviceOptCtrl; }
    void setDeviceOptCtrl(int rights) { _deviceOptCtrl = rights; }
    void clearDeviceOptCtrl(int rights) { _deviceOptCtrl &= ~rights; }

protected:
    DeviceOptCtrl() = default;

private:
    int _deviceOptCtrl = ReadRight | WriteRight;
};
