#pragma once

#include "peers/device/simulateddevice.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Many simulated devices of one model and firmware on consecutive loopback addresses 127.x.y.z,
// spread over worker threads so that no thread waits on more than a few hundred sockets. Each
// device lives in its worker thread and keeps its own state. Start and stop from one thread.
class SimulatedDataChannel;

class SimulatedDeviceFleet final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatedDeviceFleet)

public:
    struct Options {
        int count = 1;
        QHostAddress first = QHostAddress(QStringLiteral("127.0.1.1"));
        QString model = QStringLiteral("ZeloBeam-ZB-B8");
        QString firmware = QStringLiteral("3.1.0");
        // The devices ask the console for a crypto session in their id reply and complete it with
        // this base key text; empty: each with its own id, as the console keys it. A key the
        // console does not know leaves the session negotiating for good.
        QString sessionKeyText;
        // The devices ask for no crypto session and take every request plain.
        bool plain = false;
        // One password for the whole device: its settings lock (which the console reads as the
        // device's password data) and the password its upgrade service checks. Empty: the
        // devices have none on any channel.
        QString devicePassword;
        quint16 progressPort = SimulatedDevice::DefaultProgressPort;
        int devicesPerThread = 256;
        // Every device also runs its upgrade web service on this port of its address; 0: none.
        quint16 upgradeServicePort = 0;
        // Every device also runs its TCP data channel on its address.
        bool dataChannels = false;
        // Every device also serves its HTTPS REST API on this port of its address, with the
        // device password as its credentials; 0: none.
        quint16 restApiPort = 0;
        // Every device can take part in hubs (and runs its data channel): its feature list names
        // the hub, screen and receiver features and the app service, whose port asks for the
        // session keyed like the device's commands. A hub record stored on one member reaches
        // the other members the record lists, and a session started on its source makes them
        // receivers, as the devices pass these among themselves; a stop ends every role.
        bool hubs = false;
        // What the devices' feature lists offer beyond that, by page (see Feature); each one
        // also runs the device's data channel, which answers the feature-list query.
        QList<int> features;
    };

    // The features a page needs of a device, as its feature list names them. Each device
    // answers the operations they stand for already; the list is what lets the console offer
    // them.
    enum Feature {
        Announcements, // the announcements page: "zp_alert_support"
        Credentials,   // the moderator and RFID login lists: "rfid_login_support"
        Signage,       // the settings page's signage entry: "signage_setting_support"
        Audio,         // the settings page's audio tab (option 68): "audio_setting_support" with the sample rate
        HomeScreen,    // the home-screen layout and backgrounds: "home_scr_config_support", "home_scr_custom_bg_support"
        FeatureCount
    };
    // The name of a feature on the command line, and back (-1 for an unknown name).
    static QString featureName(int feature);
    static int featureFromName(const QString &name);

    // How a device's data channel misbehaves: it reads requests and never answers, it fails
    // every app-service change with an error code, or it refuses connections.
    enum class DataChannelFault { None, Silent, AppServiceError, Refused };
    static constexpr int FaultAppServiceErrorCode = 2;

    explicit SimulatedDeviceFleet(QObject *parent = nullptr);
    ~SimulatedDeviceFleet() override;

    // Starts up to options.count devices from options.first on, skipping addresses that end in
    // 0 or 255 and addresses already taken; returns how many run.
    int start(const Options &options);
    void stop();

    int size() const { return int(_addresses.size()); }
    QList<QHostAddress> addresses() const { return _addresses; }
    // Runs work on every device inside the device's thread, and waits for all of it.
    void forEachDevice(const std::function<void(SimulatedDevice &)> &work);
    // Runs work on the device at address inside its thread; false when no device has it.
    bool withDevice(const QHostAddress &address, const std::function<void(SimulatedDevice &)> &work);
    // False when no device has the address or it runs no data channel.
    bool setDataChannelFault(const QHostAddress &address, DataChannelFault fault);

    // The console's plain device-list document (as its export writes it) naming the first count
    // devices (all for -1), in address order, by address and name only: the console finds each
    // device's id itself when it checks the device.
    QByteArray deviceListDocument(int count = -1);

    // Every device sends one status report from its own address to host:port.
    void sendReports(quint16 port, const QHostAddress &host = QHostAddress(QStringLiteral("127.0.0.1")));

    // The loopback address after address that a device can take, or a null address past 127/8.
    static QHostAddress nextAddress(const QHostAddress &address);

private:
    struct Shard;

    void joinHubs(SimulatedDevice &device, const QString &keyText, bool plain);
    // Adds the features' keys to the device's feature list and lets the console know it has one.
    static void offerFeatures(SimulatedDevice &device, const QString &keyText, bool plain, const QList<int> &features);
    // Called in the thread of the member whose channel changed. Members reach every hub member
    // of the process by address, whichever fleet plays it: a hub mixes models, and each fleet
    // plays one.
    static void passHubRecord(quint32 from, const QByteArray &record);
    static void passSession(quint32 from, bool started, const QByteArray &record);

    std::vector<std::unique_ptr<Shard>> _shards;
    QList<QHostAddress> _addresses;
    // The addresses this fleet's hub members hold among the process's hub members.
    QList<quint32> _hubAddresses;
};
