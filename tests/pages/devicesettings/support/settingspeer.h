#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <memory>

#include "core/messages.h"
#include "device/deviceuserdata.h"
#include "peers/device/simulateddatachannel.h"
#include "support/peerdevice.h"

// The settings page's tests: devices the program knows without reaching them, and a simulated
// device with the requests it heard from the page.

namespace SettingsPeer {

using Info = Device::DeviceInfo;

// A page load runs a dozen queries over the loopback with the sanitizers on; with every core busy
// running other tests it has been seen to take over 15 s.
constexpr int Wait = 30000;
const QString Red = QStringLiteral("QLabel{color: red;}");
const QString Blue = QStringLiteral("QLabel{color: blue;}");

inline QString message(int id)
{
    return Messages::getInstance()->get(id);
}

inline void setFeatures(Device *device, const QByteArray &json)
{
    const QVariantMap map = QJsonDocument::fromJson(json).object().toVariantMap();
    DeviceUserData::setDeviceFeatureList(*device->info(), DevDef::DEVICE_FEATURE_LIST(map));
}

// A device the program knows but has not reached: no routine runs and it stays offline.
inline std::unique_ptr<Device> offlineDevice(const QString &model, const QString &region, const QByteArray &features,
                                      const QString &id = QStringLiteral("OFF0001"))
{
    auto *info = new DefaultDeviceInfo;
    info->setValue(Info::e_Device_IP, QStringLiteral("127.0.0.1"));
    info->setValue(Info::e_Device_ID, id);
    info->setValue(Info::e_Device_FirmwareName, model);
    info->setValue(Info::e_Device_QdvVersion, QStringLiteral("4.5.0"));
    info->setValue(Info::e_Device_FirmwareRegion, region);
    auto device = std::make_unique<Device>(nullptr, info);
    if (!features.isEmpty())
        setFeatures(device.get(), features);
    return device;
}

// One request as the device heard it.
struct Heard
{
    int option;
    int sub;
    int arg;
    quint16 port;
};

// A simulated device, the program's device for it, and the requests the device heard from the
// page's handler. The device's own routines talk from other ports; the page's port is the one the
// device-name query, which only the page sends, came from.
struct PeerFixture
{
    PeerDevice device;
    SimulatedDataChannel channel;
    QList<Heard> heard;
    QMetaObject::Connection listening;

    bool start(const QString &model = QString(), const QString &version = QStringLiteral("2.6.1"),
               const QString &settingsPassword = QString())
    {
        if (!device.start(version, settingsPassword, model) || !channel.start(device.peer.address()))
            return false;
        listen();
        return true;
    }
    // The same for a device that prefers its RESTful handler, which the peer serves too.
    bool startRestfulPreferred(const QString &settingsPassword)
    {
        if (!device.startRestfulPreferred(settingsPassword) || !channel.start(device.peer.address()))
            return false;
        listen();
        return true;
    }
    void listen()
    {
        listening = QObject::connect(&device.peer, &SimulatedDevice::datagramReceived,
                                     [this](const QByteArray &bytes, bool, const QString &, const QHostAddress &,
                                            quint16 port) {
                                         if (bytes.size() >= 4)
                                             heard.append({quint8(bytes.at(1)), quint8(bytes.at(2)),
                                                           quint8(bytes.at(3)), port});
                                     });
    }
    ~PeerFixture() { QObject::disconnect(listening); }

    Device *dev() const { return device.device; }
    SimulatedDeviceState &state() { return device.peer.state(); }
    quint16 pagePort() const
    {
        for (const Heard &request : heard) {
            if (request.option == 58 && request.sub == 0)
                return request.port;
        }
        return 0;
    }
    // What the page's handler sent from the index on.
    QList<Heard> fromPage(int from = 0) const
    {
        QList<Heard> sent;
        const quint16 port = pagePort();
        for (int at = from; at < heard.size(); ++at) {
            if (heard.at(at).port == port)
                sent.append(heard.at(at));
        }
        return sent;
    }
    int count(int option, int sub, int from = 0) const
    {
        int n = 0;
        for (const Heard &request : fromPage(from))
            n += request.option == option && (sub < 0 || request.sub == sub);
        return n;
    }
    bool heardFromPage(int option, int sub, int from = 0) const { return pagePort() != 0 && count(option, sub, from) > 0; }
};

} // namespace SettingsPeer
