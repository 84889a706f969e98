/*
 * Judges one set of entries and answers with the text to show and the field to point at, or with
 * an empty message and Field::None when nothing is wrong. The public check calls checkWifi for the
 * network part and returns its result as soon as that holds a message. Rules on length, format and
 * device type are asked of DevDef, and texts come from the Messages catalogue by number. Nothing
 * is kept between calls.
 */
#include "credentials/genconfigfilecheck.h"

#include <QHostAddress>

#include "core/messages.h"
#include "devopt/devicetype.h"
#include "devopt/wifissid.h"

namespace GenConfigFileCheck {

namespace {

constexpr int MsgLongPasswordRule = 73;
constexpr int MsgCannotBeEmpty = 74;
constexpr int MsgUserNameEmpty = 86;
constexpr int MsgAddressIncorrect = 87;
constexpr int MsgSsidEmpty = 122;
constexpr int MsgSsidTooLong = 123;
constexpr int MsgMinimumLength = 124;
constexpr int MsgOrganizationId = 229;
constexpr int MsgShortPasswordRule = 230;

constexpr int WifiPasswordMinimum = 8;
// What the masked address field reads with no digit typed.
constexpr char EmptyMaskedAddress[] = "...";

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

Result fail(int id, Field target)
{
    return {message(id), target};
}

Result checkWifi(const Entries &entries)
{
    const QString ssid = entries.ssid.trimmed();
    const QString password = entries.wifiPassword.trimmed();
    const QString identity = entries.identity.trimmed();
    if (DevDef::isSsidTooLong(ssid))
        return fail(MsgSsidTooLong, Field::WifiSsid);
    // An SSID and a password come together or not at all; both blank passes. With the SSID
    // "office", the password "abc1234" has 7 characters, fewer than 8, and fails at WifiPassword.
    if (entries.security == 1 || entries.security == 2) {
        if (!password.isEmpty() && ssid.isEmpty())
            return fail(MsgSsidEmpty, Field::WifiSsid);
        if (!password.isEmpty() && password.size() < WifiPasswordMinimum)
            return {message(MsgMinimumLength).arg(WifiPasswordMinimum), Field::WifiPassword};
        if (password.isEmpty() && !ssid.isEmpty())
            return fail(MsgCannotBeEmpty, Field::WifiPassword);
    }
    if (entries.security == 2) {
        if (!identity.isEmpty()) {
            if (ssid.isEmpty())
                return fail(MsgSsidEmpty, Field::WifiSsid);
            if (password.isEmpty())
                return fail(MsgCannotBeEmpty, Field::WifiPassword);
        } else if (!ssid.isEmpty() && !password.isEmpty()) {
            // 802.1x also needs the identity once a network is filled in.
            return fail(MsgUserNameEmpty, Field::WifiIdentity);
        }
    }
    return {};
}

} // namespace

QString passwordRuleMessage(int deviceType)
{
    return message(DevDef::usesShortPasswordRule(deviceType) ? MsgShortPasswordRule : MsgLongPasswordRule);
}

Result check(const Entries &entries)
{
    if (!entries.clearingPassword && !entries.settingsPassword.isEmpty()
        && !DevDef::isPasswordValid(entries.settingsPassword, entries.deviceType)) {
        return {passwordRuleMessage(entries.deviceType), Field::DevicePassword};
    }
    if (!entries.wifiDisabled) {
        const Result wifi = checkWifi(entries);
        if (!wifi.message.isEmpty())
            return wifi;
    }
    if (entries.reportService == 1) {
        // The untouched mask becomes an empty string, for which QHostAddress is null, so an
        // enabled report service needs an address. An enabled cloud service may leave its ID
        // empty.
        const QString address =
            entries.reportAddress == QLatin1String(EmptyMaskedAddress) ? QString() : entries.reportAddress;
        if (QHostAddress(address).isNull())
            return fail(MsgAddressIncorrect, Field::ReportAddress);
    }
    if (entries.cloudService == 1 && !entries.organizationId.isEmpty()
        && !DevDef::isOrganizationIdValid(entries.organizationId))
        return fail(MsgOrganizationId, Field::OrganizationId);
    return {};
}

} // namespace GenConfigFileCheck
