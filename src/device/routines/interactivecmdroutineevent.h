#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

// What a routine found out about its device, delivered to the routine's owner on the owner's
// thread. The type tells the subclass; 3 is not used.
class InteractiveCmdRoutineEvent
{
public:
    enum Type {
        DeviceCtlInfo = 1,
        CryptoSession = 2,
        AliveState = 4,
        UserNumber = 5,
        DeviceVerify = 6,
        DeviceInfo = 7,
        DeviceId = 8,
        ZpAlertStatus = 9,
    };

    explicit InteractiveCmdRoutineEvent(int t) : type(t) {}
    virtual ~InteractiveCmdRoutineEvent() = default;

    int type = 0;
};

using pInteractiveCmdRoutineEvent = QSharedPointer<InteractiveCmdRoutineEvent>;

class DeviceCtlInfoEvent final : public InteractiveCmdRoutineEvent
{
public:
    DeviceCtlInfoEvent(const QString &id, int flags) : InteractiveCmdRoutineEvent(DeviceCtlInfo), deviceId(id), ctlFlags(flags) {}
    QString deviceId;
    int ctlFlags = 0;
};

class CryptoSessionEvent final : public InteractiveCmdRoutineEvent
{
public:
    explicit CryptoSessionEvent(int s) : InteractiveCmdRoutineEvent(CryptoSession), state(s) {}
    // 0 no session, 1 negotiating, 2 established.
    int state = 0;
};

class AliveStateEvent final : public InteractiveCmdRoutineEvent
{
public:
    enum State { Down = 0, Up = 1, Sleep = 2, Awake = 3 };
    AliveStateEvent(int s, const QString &t) : InteractiveCmdRoutineEvent(AliveState), state(s), text(t) {}
    int state = Down;
    QString text;
};

class UserNumberEvent final : public InteractiveCmdRoutineEvent
{
public:
    explicit UserNumberEvent(int n) : InteractiveCmdRoutineEvent(UserNumber), userNumber(n) {}
    int userNumber = 0;
};

class DeviceVerifyEvent final : public InteractiveCmdRoutineEvent
{
public:
    DeviceVerifyEvent(const QString &m, const QString &v) : InteractiveCmdRoutineEvent(DeviceVerify), model(m), qdvVersion(v) {}
    QString model;
    QString qdvVersion;
};

// The whole information the data refresh gathered in one run.
class DeviceInfoEvent final : public InteractiveCmdRoutineEvent
{
public:
    DeviceInfoEvent() : InteractiveCmdRoutineEvent(DeviceInfo) {}
    QString deviceId;
    QString deviceName;
    // Whether the all-data answer came and decoded. Without it the password data, the edition
    // and the language below are not known, which their empty or zero values cannot tell.
    bool allDataRead = false;
    // Never logged: the settings password as the device keeps it.
    QByteArray passwordData;
    QString swEdition;
    QString model;
    QString bspVersion;
    QString qdvVersion;
    QString wifiMac;
    QString lanMac;
    QString wifiIp;
    QString lanIp;
    QString ssid;
    // 0 Wi-Fi client, 1 hotspot, 2 Wi-Fi off, 3 Miracast; 4 when the device did not say.
    int wifiMode = 4;
    int qdvEdition = 0;
    // The display language (option 53) when the gathered data carried it, else -1, so a reader
    // can tell "not reported" from language 0.
    int displayLanguage = -1;
    int reserved1 = 0;
    int reserved2 = 0;
};

class DeviceIdEvent final : public InteractiveCmdRoutineEvent
{
public:
    explicit DeviceIdEvent(const QString &id) : InteractiveCmdRoutineEvent(DeviceId), deviceId(id) {}
    QString deviceId;
};

class ZpAlertStatusEvent final : public InteractiveCmdRoutineEvent
{
public:
    explicit ZpAlertStatusEvent(bool active) : InteractiveCmdRoutineEvent(ZpAlertStatus), alertActive(active) {}
    bool alertActive = false;
};
