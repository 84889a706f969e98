#pragma once

#include <QList>
#include <QString>

// The program's own list of 84 time zones with display names per user-interface language,
// offered when a device supplies no list of its own. Callers pass Languages::currentLanguage();
// a language without a file of its own gets the English names. The last list read is kept for
// its language, so a repeated request opens nothing. GUI thread only: the cache takes no lock.
class DeviceTimeZone final
{
public:
    struct TimeZoneStr
    {
        QString name;
        // A label as written in the file ("GMT+8:00"), never computed with.
        QString offset;
        // What devices are sent ("Asia/Taipei").
        QString id;

        friend bool operator==(const TimeZoneStr &, const TimeZoneStr &) = default;
    };

    // In file order; empty when the file cannot be read or parsed.
    static QList<TimeZoneStr> getTimeZoneStrs(const QString &code);

    // Where the "timezones_<code>.xml" files are looked for: the resource root ":/" unless a test
    // points elsewhere. Changing it empties the cache.
    static void setResourceFolder(const QString &folder);

    DeviceTimeZone() = delete;
};
