#include "devicemanager/lookupxmldata.h"

#include <QXmlStreamWriter>

#include "devicemanager/devicemanager.h"

QString buildLookupXmlData(DeviceManager *manager)
{
    using Info = Device::DeviceInfo;

    // Written by hand so the declaration keeps the single quotes its readers have always seen;
    // the stream writer then starts the root on the next line, as a DOM writer would.
    QString document = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>");
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartElement(QStringLiteral("ZeloLookup"));
    writer.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.1"));
    writer.writeStartElement(QStringLiteral("Devices"));
    const QList<Device *> devices = manager ? manager->deviceList() : QList<Device *>();
    for (const Device *device : devices) {
        writer.writeEmptyElement(QStringLiteral("Device"));
        writer.writeAttribute(QStringLiteral("ID"), device->getInfo(Info::e_Device_ID));
        writer.writeAttribute(QStringLiteral("Description"), device->getInfo(Info::e_Device_Description));
        writer.writeAttribute(QStringLiteral("IP"), device->getInfo(Info::e_Device_IP));
        writer.writeAttribute(QStringLiteral("Status"), device->isOnline() ? QStringLiteral("Online") : QStringLiteral("Offline"));
        writer.writeAttribute(QStringLiteral("DeviceName"), device->getInfo(Info::e_Device_Name));
        writer.writeAttribute(QStringLiteral("Group"), device->getInfo(Info::e_Device_Group));
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return document;
}
