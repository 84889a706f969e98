/*
 * Streams a fleet of made-up devices into an XML file in one pass, and answers false when the file
 * cannot be opened or holds an error after the last element.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamWriter>

// The device database of a benchmark's fleet: count devices on 127.1.x.y, where nothing answers,
// named "Room n", in no group.
inline bool writeFleetDatabase(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<?xml version='1.0' encoding='UTF-8'?>\n");
    QXmlStreamWriter xml(&file);
    xml.writeStartElement(QStringLiteral("ZeloDesk_DB"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    xml.writeEmptyElement(QStringLiteral("Groups"));
    xml.writeStartElement(QStringLiteral("Devices"));
    for (int i = 0; i < count; ++i) {
        xml.writeEmptyElement(QStringLiteral("Device"));
        xml.writeAttribute(QStringLiteral("ID"), QStringLiteral("ZB-%1").arg(100000 + i));
        xml.writeAttribute(QStringLiteral("Description"), QStringLiteral("desk %1").arg(i));
        xml.writeAttribute(QStringLiteral("IP"), QStringLiteral("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
        xml.writeAttribute(QStringLiteral("Group"), QString());
        xml.writeAttribute(QStringLiteral("DeviceName"), QStringLiteral("Room %1").arg(i));
        xml.writeAttribute(QStringLiteral("EntryID"), QStringLiteral("e%1").arg(i));
    }
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("ZpLiveHubs"));
    xml.writeEndElement();
    return file.error() == QFile::NoError;
}
