#pragma once

// What a device shows on its home screen: nine information items (deviceName to ownconf), a
// spare flag, one "present" flag per item telling whether a document or a widget said anything
// about it, and five hints on how to present the usage information. All false when constructed.
namespace homescreenconfig {

struct LayoutOptions
{
    bool deviceName = false;
    bool ethernet = false;
    bool wifi = false;
    bool meetingId = false;
    bool qrcode = false;
    bool mirroringInfo = false;
    bool signageInfo = false;
    bool usageInfo = false;
    bool ownconf = false;
    // Kept for the record's layout; nothing reads or writes it.
    bool reserved = false;

    bool hasDeviceName = false;
    bool hasEthernet = false;
    bool hasWifi = false;
    bool hasMeetingId = false;
    bool hasQrcode = false;
    bool hasMirroringInfo = false;
    bool hasSignageInfo = false;
    bool hasUsageInfo = false;
    bool hasOwnconf = false;
    bool hasReserved = false;

    bool kickstickDongle = false;
    bool zelobeamApp = false;
    bool webBrowser = false;
    bool mirroring = false;
    bool ownconfInfo = false;

    friend bool operator==(const LayoutOptions &, const LayoutOptions &) = default;
};

} // namespace homescreenconfig
