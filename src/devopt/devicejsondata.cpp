/*
 * Converts between device JSON payloads and the program's app-status and feature lists. The
 * readers go through parseDeviceJson, which accepts any single JSON value, and then check for the
 * type they expect. A payload that does not parse leaves the caller's output untouched.
 */
#include "devopt/devicejsondata.h"

#include "devopt/devicefeaturelist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariantList>

namespace DevDef {
namespace {

// Firmware writes the JSON as a C string, so nothing past a zero byte belongs to it.
QString payloadText(const QByteArray &payload)
{
    const qsizetype zero = payload.indexOf('\0');
    return QString::fromUtf8(zero >= 0 ? payload.left(zero) : payload);
}

} // namespace

// Wrapped in an array, a text is valid JSON exactly when the array parses and holds one element.
bool parseDeviceJson(const QByteArray &payload, QVariant &value)
{
    // QJsonDocument may refuse a bare value such as true at the top level; inside an array it
    // passes. An empty payload becomes [] with no element and 1,2 becomes two elements, so both
    // are refused.
    const QByteArray wrapped = '[' + payloadText(payload).toUtf8() + ']';
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return false;
    value = document.array().first().toVariant();
    return true;
}

QByteArray toDeviceAppStatusJsonData(const QList<APP_STATUS_INFO> &apps)
{
    if (apps.isEmpty())
        return QByteArray();
    QJsonArray array;
    for (const APP_STATUS_INFO &app : apps) {
        QJsonObject object;
        if (!app.icon.isEmpty())
            object.insert(QLatin1String("icon"), QString::fromLatin1(app.icon.toBase64()));
        if (!app.name.isEmpty())
            object.insert(QLatin1String("name"), app.name);
        if (!app.packageName.isEmpty())
            object.insert(QLatin1String("package_name"), app.packageName);
        // 1 is written as true and 2 as false; any other status leaves the key out, and the reader
        // turns a missing key into 2.
        if (app.enableStatus == 1 || app.enableStatus == 2)
            object.insert(QLatin1String("enable_status"), app.enableStatus == 1);
        if (app.configStatus != 0)
            object.insert(QLatin1String("config_status"), app.configStatus);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

bool fromDeviceAppStatusJsonData(const QByteArray &payload, QList<APP_STATUS_INFO> &apps)
{
    QVariant value;
    if (!parseDeviceJson(payload, value))
        return false;
    // Only an array is a list; variant conversions would turn a bare string into one.
    const QVariantList entries = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
    // Valid JSON that is not an array, or is an empty one, counts as success and leaves apps as it
    // was.
    if (entries.isEmpty())
        return true;
    apps.clear();
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        APP_STATUS_INFO app;
        app.icon = QByteArray::fromBase64(map.value(QStringLiteral("icon")).toByteArray());
        app.name = map.value(QStringLiteral("name")).toString();
        app.packageName = map.value(QStringLiteral("package_name")).toString();
        // An entry that is not an object converts to an empty map, so it is dropped here too.
        if (app.packageName.isEmpty())
            continue;
        app.enableStatus = map.value(QStringLiteral("enable_status")).toBool() ? 1 : 2;
        const int configStatus = map.value(QStringLiteral("config_status")).toInt();
        if (configStatus > 0)
            app.configStatus = configStatus;
        apps.append(app);
    }
    // When every entry was dropped the result is false, but apps has already been cleared.
    return !apps.isEmpty();
}

bool fromDeviceFeatureListData(const QByteArray &payload, QVariantMap &features)
{
    QVariant value;
    // The type check comes before the assignment, so an array or bare value leaves the old map in
    // place.
    if (!parseDeviceJson(payload, value) || value.typeId() != QMetaType::QVariantMap)
        return false;
    features = value.toMap();
    return true;
}

bool fromDeviceFeatureListData(const QByteArray &payload, DEVICE_FEATURE_LIST &features)
{
    // Replaces the list's own map in place; addImpliedFeatures is not run here.
    return fromDeviceFeatureListData(payload, features.map());
}

} // namespace DevDef
