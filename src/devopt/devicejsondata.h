#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The JSON documents that newer firmware puts inside reply payloads: the app-store status list
// and the device feature list. Readers look at the payload only up to its first zero byte and
// report failure by their result; none of these functions logs or keeps state.
namespace DevDef {

class DEVICE_FEATURE_LIST;

// One app of the device's app store. An entry without a package name is never kept.
struct APP_STATUS_INFO
{
    QByteArray icon;
    QString name;
    QString packageName;
    // 0 not stated, 1 enabled, 2 disabled.
    int enableStatus = 0;
    // 0 not stated, otherwise the device's configuration state number.
    int configStatus = 0;

    friend bool operator==(const APP_STATUS_INFO &, const APP_STATUS_INFO &) = default;
};

// The JSON value of a payload's text, any value (a bare number or string included) as a variant;
// false when the text is no JSON.
bool parseDeviceJson(const QByteArray &payload, QVariant &value);

// A JSON array of objects; an empty list gives a null byte array, not "[]".
QByteArray toDeviceAppStatusJsonData(const QList<APP_STATUS_INFO> &apps);
// False on a parse failure (list untouched). JSON that is an empty array or no array returns true
// and leaves the list untouched; otherwise the list is replaced and the result says whether any
// entry was kept.
bool fromDeviceAppStatusJsonData(const QByteArray &payload, QList<APP_STATUS_INFO> &apps);

// Replaces the map with the reply's JSON object. False, with the map untouched, when the payload
// does not parse or is not an object: a bad reply must not wipe a device's feature list.
bool fromDeviceFeatureListData(const QByteArray &payload, QVariantMap &features);
bool fromDeviceFeatureListData(const QByteArray &payload, DEVICE_FEATURE_LIST &features);

} // namespace DevDef
