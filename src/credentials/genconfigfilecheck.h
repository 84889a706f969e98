#pragma once

#include <QString>

// The checks that the entries of the auto-configuration wizard pass before its file is written,
// on plain values so that they run without widgets. They run in a fixed order and the first
// failure wins: the settings password, the Wi-Fi network, the report address, the organization ID.
namespace GenConfigFileCheck {

// The field a failed check points the user at.
enum class Field { None, DevicePassword, WifiSsid, WifiPassword, WifiIdentity, ReportAddress, OrganizationId };

struct Entries
{
    int deviceType = 0;
    // The new settings password is ignored while the clearing box is shown and checked.
    bool clearingPassword = false;
    QString settingsPassword;
    // The device is told to switch Wi-Fi off, so no network settings go into the file.
    bool wifiDisabled = false;
    int security = 0; // 0 unchanged, 1 WEP/WPA/WPA2, 2 802.1x
    // As typed; the checks take them without surrounding white space.
    QString ssid;
    QString wifiPassword;
    QString identity;
    int reportService = 0; // 1 enable
    QString reportAddress; // as the masked field reads: "..." when nothing was typed
    int cloudService = 0; // 1 enable
    QString organizationId; // both halves joined
};

struct Result
{
    QString message; // empty when every check passed
    Field target = Field::None;
};

Result check(const Entries &entries);

// What a settings password that breaks the device type's rule is told.
QString passwordRuleMessage(int deviceType);

} // namespace GenConfigFileCheck
