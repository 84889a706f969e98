#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What a simulated device knows about itself. One object is shared by the device's channels (the
// REST API, and the legacy side once it reads the same object), so a name set on one is read back
// on the other. Texts are the device's own wire texts.
struct SimulatedDeviceState
{
    QString password = QStringLiteral("tamarind");
    QString token = QStringLiteral("sim-token-1");
    // When set, every REST request but the token request must carry the current token, as the
    // firmware does once a password protects the API; a missing one hears "token require", a
    // stale one "token error".
    bool tokenRequired = false;

    QString deviceName = QStringLiteral("Room 1");
    QString model = QStringLiteral("ZB-100");
    QString appVersion = QStringLiteral("3.1.0");
    QString buildNumber = QStringLiteral("1024");
    QString edition = QStringLiteral("EDU");
    QString language = QStringLiteral("ENGLISH");
    QString hdmiCec = QStringLiteral("On");
    QString displayFormat = QStringLiteral("FORMAT_1080p");
    QString deviceId = QStringLiteral("SIM0001");
    QString ethHotspotBridge = QStringLiteral("false");

    QString wifiMode = QStringLiteral("Wifi Client mode");
    QString ssid = QStringLiteral("sim-net");
    QString wifiIp = QStringLiteral("127.0.0.2");
    QString lanIp = QStringLiteral("127.0.0.2");
    QString wifiMac = QStringLiteral("02:00:00:00:00:01");
    QString lanMac = QStringLiteral("02:00:00:00:00:02");
    QString hotspotFallBack = QStringLiteral("true");

    // The legacy command channel. Texts above that it shares: deviceName, model, appVersion (the
    // app version), deviceId, ssid, wifiIp, lanIp, wifiMac, lanMac and hdmiCec ("On"/"Off").
    QString bspVersion = QStringLiteral("1.0.7");
    QString hostName = QStringLiteral("sim-device");
    QString swEdition = QStringLiteral("STD");
    QString timeZone = QStringLiteral("Europe/Berlin");
    QString ntpServer = QStringLiteral("pool.ntp.org");
    QString systemTime = QStringLiteral("2026-01-01 08:00:00");
    char deviceIdFlag = 'E';
    int userCount = 0;
    int wifiModeCode = 0;     // 0 client, 1 hotspot, 2 off, 3 Miracast
    bool wifiOn = true;       // the client and the hotspot as independent radios switch them
    bool hotspotOn = false;
    int wifiSetting = -1;     // the sub-operation of the last Wi-Fi set
    QString wifiPassword;     // as the last client set sent it
    int wifiSecurity = 0;     // as the last client set sent it (the console's list index)
    // The client network's security as the device itself reports it in its network answers, in
    // its own codes (0 open, 1 WEP, 2 WPA/WPA2, 3 802.1x); -1: firmware that does not report it.
    int reportedWifiSecurity = -1;
    QString wifiIdentity;
    int hotspotChannel = 6;
    bool hotspotBridge = false;
    QString channelList = QStringLiteral("1,6,11");
    QString settingsPassword;          // set in the clear
    QByteArray sealedSettingsPassword; // set enciphered, kept as it came
    QString screenLockPassword;
    int screenLockEnable = 1;          // as the argument byte travels: 0 on, 1 off
    // The supported display formats as the device names them ("1920x1080", "3840x2160_60"), after
    // a header entry without a value; the console offers only the names it knows.
    QString displayModes = QStringLiteral("FORMAT;AutoConfig,0;1024x768,1;1280x720,3;1920x1080,5;3840x2160_60,6");
    quint8 resetHour = 127;            // 127/127: no daily reboot
    quint8 resetMinute = 127;
    int rebootCount = 0;
    int appResetCount = 0;
    int sleepMode = 0;                 // 0 off, 1 clock list, 2 idle time-out
    int idleTimeout = 0;
    QByteArray sleepClocks;            // the packed list as it came
    QByteArray audioOutput = QByteArray::fromHex("0007");
    bool moderatorCredential = true;
    // The playlist synchronisation: while it runs, each progress query is answered with the next
    // of slideshowProgress (sent after "DOWNLOAD#"), then with "OK#", or "ERROR#" when
    // slideshowFails; after a stop the next query hears "CANCEL#". A start heard while it runs
    // changes nothing: slideshowStarts counts the synchronisations begun.
    bool slideshowRunning = false;
    QStringList slideshowProgress = {QStringLiteral("[1/2] : a.jpg\n40%"), QStringLiteral("[2/2] : b.jpg\n90%")};
    bool slideshowFails = false;
    int slideshowStep = 0;
    bool slideshowStopped = false;
    int slideshowStarts = 0;
    // The fault switch, by request (option * 256 + sub-operation byte): unanswered requests get
    // no reply, as if lost; failing ones get a reply with the failure status (argument byte 0)
    // and no payload, and change nothing.
    QSet<int> unansweredRequests;
    QSet<int> failingRequests;
    enum class Fault { None, Fail, Silent };
    void setFault(int option, int sub, Fault fault)
    {
        const int key = option * 256 + (sub & 0xff);
        unansweredRequests.remove(key);
        failingRequests.remove(key);
        if (fault == Fault::Silent)
            unansweredRequests.insert(key);
        else if (fault == Fault::Fail)
            failingRequests.insert(key);
    }
    // Answers the device gives this many milliseconds after the request came, by request
    // (option * 256 + sub-operation byte), as a device busy with something else does.
    QHash<int, int> answerDelaysMs;
    void setAnswerDelay(int option, int sub, int msecs)
    {
        const int key = option * 256 + (sub & 0xff);
        if (msecs > 0)
            answerDelaysMs.insert(key, msecs);
        else
            answerDelaysMs.remove(key);
    }
    // Byte settings by option * 256 + query sub-operation, holding the argument byte as sets
    // send it (flags 0 on, 1 off); a key not here reads as the protocol's default.
    QHash<int, int> byteSettings;

    // The upgrade channel and the upgrade progress texts sent after an app upgrade starts.
    int upgradeDbResets = 0;
    int upgradeResetStatus = 1;
    int appUpgradeStarts = 0;
    QStringList progressTexts = {QStringLiteral("1#Start."), QStringLiteral("5#Download is in progress."),
                                 QStringLiteral("6#Download is completed."), QStringLiteral("8#Install."),
                                 QStringLiteral("9#Reboot.")};

    // The upgrade channel's device facts (commands 1 to 3): deviceId, model ("ModelName") and
    // swEdition ("SwEdition") above, and these. The password proof checks `password`.
    QString updateNum = QStringLiteral("10.1");
    QString upgradeProtocolVersion = QStringLiteral("1.0");
    bool isUpgrading = false;
    bool reportsUpgrading = true;     // false: the info reply lacks "IsUpgrading"
    int upgradeKeyBits = 2048;        // 0: the device has no password
    QSet<int> silentUpgradeCommands;  // commands the device leaves unanswered
    QString secondReplyDeviceId;      // when set, a second info reply with this id follows the first
    int upgradeRequests[4] = {};      // commands 1 to 3 received, by command
    int passwordProofs = 0;           // command-3 proofs the device could decrypt

    // The upgrade web service.
    struct ReceivedFile
    {
        QString path;  // "imgs" or "conf"
        QString name;  // as the part named it
        qint64 size = 0;
        QByteArray md5; // hex of this body's bytes
    };
    QList<ReceivedFile> receivedFiles;
    int upgradeStarts = 0;
    int upgradeTriggers = 0;
    int upgradeCancels = 0;
    bool upgradeStartAccepted = true;
    int triggerStatusCode = 200;
    int upgradingMs = 100;                 // how long the device reports upgrading after the trigger
    QString upgradedUpdateNum = QStringLiteral("11.0");
    enum class ImageFault { None, WrongMd5, NoSpace, Stall, CloseEarly };
    ImageFault imageFault = ImageFault::None;
    // When the last image body taken arrived, in std::chrono::steady_clock nanoseconds; 0: none.
    qint64 lastImageAtNs = 0;
};
