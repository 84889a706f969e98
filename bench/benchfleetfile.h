/*
 * Streams the group list and then the made-up devices into one XML file, asking the caller's
 * function for each device's group field while its element is being written. The result is false
 * when the file cannot be opened or holds an error at the end.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

#include <functional>

// The device database of a page benchmark: count devices on 127.1.x.y, where nothing answers,
// named "ZB-1000nn" and "Room n", the groups given, and each device's group field from groupsOf
// (none when it is empty).
inline bool writeBenchFleet(const QString &path, int count, const QStringList &groups,
                            const std::function<QString(int)> &groupsOf)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<?xml version='1.0' encoding='UTF-8'?>\n");
    QXmlStreamWriter xml(&file);
    xml.writeStartElement(QStringLiteral("ZeloDesk_DB"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("Groups"));
    for (const QString &group : groups) {
        xml.writeEmptyElement(QStringLiteral("Group"));
        xml.writeAttribute(QStringLiteral("Name"), group);
        // The attribute is written even though it is empty, so a group element carries both of its
        // attributes whatever the caller gave.
        xml.writeAttribute(QStringLiteral("Description"), QString());
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("Devices"));
    for (int i = 0; i < count; ++i) {
        xml.writeEmptyElement(QStringLiteral("Device"));
        xml.writeAttribute(QStringLiteral("ID"), QStringLiteral("ZB-%1").arg(100000 + i));
        xml.writeAttribute(QStringLiteral("Description"), QStringLiteral("desk %1").arg(i));
        xml.writeAttribute(QStringLiteral("IP"), QStringLiteral("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
        // Calling an empty std::function throws, so the default argument of a caller without
        // groups has to be caught here before the call with the device's index.
        xml.writeAttribute(QStringLiteral("Group"), groupsOf ? groupsOf(i) : QString());
        xml.writeAttribute(QStringLiteral("DeviceName"), QStringLiteral("Room %1").arg(i));
        xml.writeAttribute(QStringLiteral("EntryID"), QStringLiteral("e%1").arg(i));
    }
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("ZpLiveHubs"));
    xml.writeEndElement();
    return file.error() == QFile::NoError;
}
