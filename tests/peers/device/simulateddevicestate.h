#pragma once

#include <QString>

// What a simulated device knows about itself. One object is shared by the device's channels (the
// REST API, and the legacy side once it reads the same object), so a name set on one is read back
// on the other. Texts are the device's own wire texts.
struct SimulatedDeviceState
{
    QString password = QStringLiteral("tamarind");
    QString token = QStringLiteral("sim-token-1");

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
};
