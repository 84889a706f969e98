#pragma once

#include "devopt/layoutoptions.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTime>

// The small XML documents exchanged with devices and kept in the program's own cache files: the
// home-screen configuration, the home-screen background list, the announcement list and the
// time-zone list a device offers. Writers produce version 1.0, UTF-8, one space of indentation
// per level, booleans as "true"/"false". Readers append to the caller's list and never clear it.
// Every function is stateless and reentrant; any thread may call it.
namespace DevDef {

// One announcement that panels show. Travels in QVariant values and queued signals.
struct DEVICE_ALERT_MSG
{
    int fontSize = 70;
    QColor textColor = QColor(255, 255, 255, 255);
    QColor backgroundColor = QColor(0, 0, 0, 200);
    // How long the announcement runs, as a time of day counted from midnight.
    QTime duration = QTime(0, 3, 0);
    // 0 right to left, 1 left to right.
    int layoutDirection = 0;
    QString name;
    QString text;

    friend bool operator==(const DEVICE_ALERT_MSG &, const DEVICE_ALERT_MSG &) = default;
};

// One time zone a device offers; offset is the device's own text, never computed with.
struct DEVICE_TIMEZONE
{
    QString id;
    QString offset;
    QString name;

    friend bool operator==(const DEVICE_TIMEZONE &, const DEVICE_TIMEZONE &) = default;
};

// The layout a device of this model and region offers before its features are looked at.
homescreenconfig::LayoutOptions defaultHomeScreenLayoutOptions(const QString &modelName, int regionCode);

// Writes the fifteen option elements; presence flags and reserved are not written.
QByteArray toDeviceHomeScreenConfigXmlData(const homescreenconfig::LayoutOptions &options);
// Sets each option met and its presence flag; a refused document gives an all-false record and,
// when ok is given, false in it.
homescreenconfig::LayoutOptions fromDeviceHomeScreenConfigXmlData(const QByteArray &data, bool *ok = nullptr);

// An empty list means the device's own backgrounds ("preload"); durationDays is then not written.
QByteArray toDeviceHomeScreenBackgroundXmlData(const QStringList &fileNames, int durationDays);
// "preload" leaves both outputs untouched. Names become cache file names, so a name that is
// empty or not a plain file name refuses the document; what was stored before a refusal stays.
bool fromDeviceHomeScreenBackgroundXmlData(const QByteArray &data, QStringList &fileNames, int &durationDays);

QByteArray toDeviceAlertMsgXmlData(const QList<DEVICE_ALERT_MSG> &messages);
// A bad announcement stops the read with false, keeping those appended before it. True when the
// list is not empty afterwards.
bool fromDeviceAlertMsgXmlData(const QByteArray &data, QList<DEVICE_ALERT_MSG> &messages);

// Appends the zones that have both an id and an offset; true when the list is not empty.
bool fromDeviceTimezoneListXmlData(const QByteArray &data, QList<DEVICE_TIMEZONE> &zones);

// "#AARRGGBB" in upper-case hexadecimal.
QString colorToArgbText(const QColor &color);
// Exactly "#" and eight hexadecimal digits (either case); anything else gives an invalid colour.
QColor colorFromArgbText(const QString &text);

} // namespace DevDef

Q_DECLARE_METATYPE(DevDef::DEVICE_ALERT_MSG)
Q_DECLARE_METATYPE(DevDef::DEVICE_TIMEZONE)
