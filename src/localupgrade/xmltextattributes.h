#pragma once

#include <QDomElement>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

// Text attributes of the upgrade documents, as tables of {attribute name, record field}. The writer
// and the reader of a document take its names from the same table, so they cannot disagree.
namespace LocalUpgradeXml {

template<typename Record>
struct TextAttribute
{
    const char *name;
    QString Record::*field;
};

template<typename Record, typename Table>
void writeTexts(QDomElement &element, const Record &record, const Table &table)
{
    for (const auto &attribute : table)
        element.setAttribute(QLatin1String(attribute.name), record.*attribute.field);
}

// The same as attributes of the element a stream writer has just started.
template<typename Record, typename Table>
void writeTexts(QXmlStreamWriter &writer, const Record &record, const Table &table)
{
    for (const auto &attribute : table)
        writer.writeAttribute(QLatin1String(attribute.name), record.*attribute.field);
}

// A missing attribute reads as empty text.
template<typename Record, typename Table>
void readTexts(const QDomElement &element, Record &record, const Table &table)
{
    for (const auto &attribute : table)
        record.*attribute.field = element.attribute(QLatin1String(attribute.name));
}

// The same from the attributes a stream reader is at.
template<typename Record, typename Table>
void readTexts(const QXmlStreamAttributes &attributes, Record &record, const Table &table)
{
    for (const auto &attribute : table)
        record.*attribute.field = attributes.value(QLatin1String(attribute.name)).toString();
}

} // namespace LocalUpgradeXml
