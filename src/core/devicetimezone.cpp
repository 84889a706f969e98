/*
 * Reads the time zone names of one language from an XML file and keeps the last list read. A
 * request is answered from the cache when its code matches, else from the language's own file or,
 * when there is none, the English one. Folder, code and zones sit in one static object, so
 * changing the folder drops the list with it.
 */
#include "core/devicetimezone.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>

namespace {

struct Cache
{
    QString folder = QStringLiteral(":/");
    QString code;
    QList<DeviceTimeZone::TimeZoneStr> zones;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

QString fileName(const QString &code)
{
    return cache().folder + QStringLiteral("timezones_") + code + QStringLiteral(".xml");
}

} // namespace

QList<DeviceTimeZone::TimeZoneStr> DeviceTimeZone::getTimeZoneStrs(const QString &code)
{
    Cache &cached = cache();
    // An empty list is never an answer: the next request reads the file again.
    if (!cached.zones.isEmpty() && cached.code == code)
        return cached.zones;

    QString readCode = code;
    if (!QFile::exists(fileName(readCode))) {
        qDebug() << "DeviceTimeZone::getTimeZoneStrs timezone_strings file not exist!!!"
                 << "use en language instead of" << code;
        readCode = QStringLiteral("en");
    }

    QFile file(fileName(readCode));
    // Both failure exits leave the cache as it was, so a list read earlier stays usable.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "DeviceTimeZone::getTimeZoneStrs timezone_strings open error!!!";
        return {};
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        qDebug() << "DeviceTimeZone::getTimeZoneStrs timezone_strings parsing error!!!";
        return {};
    }

    QList<TimeZoneStr> zones;
    const QString tag = QStringLiteral("timezone");
    for (QDomElement element = document.documentElement().firstChildElement(tag); !element.isNull();
         element = element.nextSiblingElement(tag)) {
        zones.append({element.text(), element.attribute(QStringLiteral("offset")), element.attribute(QStringLiteral("id"))});
    }
    // Filed under the code whose file was read, so after a fallback a later request for "en" needs
    // no file.
    cached.code = readCode;
    cached.zones = zones;
    return zones;
}

void DeviceTimeZone::setResourceFolder(const QString &folder)
{
    cache() = Cache{folder, QString(), {}};
}
