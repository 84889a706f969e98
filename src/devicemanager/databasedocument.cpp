/*
 * Turns the bytes of a device database into lists of plain text values. The input is unscrambled
 * when it does not open with the expected declaration, then the root element is checked, then each
 * section is walked item by item. How a section is recognised, and whether it is read at all,
 * depends on the caller's Reading. The lists fill while parsing goes on, so the result counts only
 * once the rest of the document has been read without an error; otherwise they are emptied again.
 */
#include "devicemanager/databasedocument.h"

#include <QDebug>
#include <QXmlStreamReader>

#include "core/simpleenc.h"
#include "device/devicevalues.h"

namespace {

// ds_None stands both for an element that is no known section and for a section the caller does
// not want; either way read skips it.
enum DocumentSection { ds_None, ds_Groups, ds_Devices, ds_Hubs };

// The values of the named attributes of the current element, by their place in names; a missing
// attribute reads as empty text.
QStringList documentValues(const QXmlStreamReader &reader, const QStringList &names)
{
    // Sized in advance with empty texts, so a caller may index the result by place, such as
    // a_Group, even when the element has no attributes.
    QStringList values(names.size());
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        // An attribute that is not in names gives -1 and is passed over, so extra attributes in a
        // document do no harm.
        const qsizetype at = names.indexOf(attribute.name());
        if (at >= 0)
            values[at] = attribute.value().toString();
    }
    return values;
}

} // namespace

// The bytes are compared as they stand: a declaration written with double quotes would not match,
// and the input would be taken for scrambled data.
const char *_DatabaseDocument::declaration()
{
    return "<?xml version='1.0' encoding='UTF-8'?>";
}

const QString &_DatabaseDocument::rootTag()
{
    static const QString tag = QStringLiteral("ZeloDesk_DB");
    return tag;
}

const QString &_DatabaseDocument::versionAttribute()
{
    static const QString name = QStringLiteral("Version");
    return name;
}

const QString &_DatabaseDocument::version()
{
    static const QString value = QStringLiteral("1.0");
    return value;
}

const QStringList &_DatabaseDocument::groupAttributes()
{
    static const QStringList names = {QStringLiteral("Name"), QStringLiteral("Description")};
    return names;
}

const QStringList &_DatabaseDocument::hubAttributes()
{
    static const QStringList names = {QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("ID"),
        QStringLiteral("Moderator"), QStringLiteral("Source")};
    return names;
}

const QStringList &_DatabaseDocument::deviceAttributes()
{
    static const QStringList names = {QStringLiteral("ID"), QStringLiteral("Description"), QStringLiteral("IP"),
        QStringLiteral("Group"), QStringLiteral("ZpLiveHub"), QStringLiteral("DeviceName"), QStringLiteral("EntryID")};
    return names;
}

_DatabaseDocument _DatabaseDocument::read(const QByteArray &input, const Reading &reading)
{
    const char *prefix = reading.logPrefix;
    _DatabaseDocument document;
    QByteArray data = input;
    // Empty input is kept away from Decrypt and ends below as a document without a root element.
    if (!data.isEmpty() && !data.startsWith(declaration())) {
        qInfo() << prefix << "load encrypted data";
        data = SimpleEnc::Decrypt(data);
    } else {
        qInfo() << prefix << "load un-encrypt data";
    }

    QXmlStreamReader reader(data);
    if (!reader.readNextStartElement()) {
        document.error = reader.hasError() ? reader.errorString() : QStringLiteral("no document");
        qInfo() << prefix << "parsing error" << document.error;
        return document;
    }
    // The version is compared as text, so "1.00" is refused just as a missing version is.
    if (reader.name() != rootTag() || reader.attributes().value(versionAttribute()) != version()) {
        document.error = QStringLiteral("not a device database (root %1, version \"%2\")")
                             .arg(reader.name().toString(), reader.attributes().value(versionAttribute()).toString());
        qInfo() << prefix << "load failed, this may not a ZeloDesk_DB";
        return document;
    }
    qInfo() << prefix << "start to load ZeloDesk_DB";

    // Counts the root's child elements, skipped ones included. Without hubsInDocument it alone
    // decides: 0 is groups, 1 is devices, and from 2 on an element is skipped whatever its name.
    int position = 0;
    while (reader.readNextStartElement()) {
        DocumentSection section = ds_None;
        if (reading.hubsInDocument) {
            if (reader.name() == QLatin1String("Groups"))
                section = ds_Groups;
            else if (reader.name() == QLatin1String("Devices"))
                section = ds_Devices;
            else if (reader.name() == QLatin1String("ZpLiveHubs"))
                section = ds_Hubs;
        } else {
            section = position == 0 ? ds_Groups : position == 1 ? ds_Devices : ds_None;
        }
        ++position;
        // Hubs follow the groups flag: with groups off, both the group and the hub sections are
        // skipped.
        if ((section == ds_Devices && !reading.devices) || (section != ds_Devices && !reading.groups))
            section = ds_None;
        if (section == ds_None) {
            // Moves to the section's end tag; without it the outer loop would descend into the
            // section and count its items as sections.
            reader.skipCurrentElement();
            continue;
        }
        const QLatin1String item(section == ds_Groups ? "Group" : section == ds_Devices ? "Device" : "ZpLiveHub");
        // Comments, text and processing instructions between items are passed over; only
        // elements count.
        while (reader.readNextStartElement()) {
            if (reader.name() != item) {
                reader.skipCurrentElement();
                continue;
            }
            if (section == ds_Devices) {
                QStringList values = documentValues(reader, deviceAttributes());
                // Only the group text is dropped; the device itself stays in the list, without
                // groups.
                if (!DeviceValues::isValidGroupListText(values.at(a_Group)))
                    values[a_Group].clear();
                document.devices.append(values);
            } else {
                const bool hub = section == ds_Hubs;
                // The hub flag also tells which attribute order the values have: five for a hub,
                // two for a group.
                document.groups.append({hub, documentValues(reader, hub ? hubAttributes() : groupAttributes())});
            }
            // Leaves any children of the item behind, so the next start element found is its
            // sibling.
            reader.skipCurrentElement();
        }
    }
    // The loops above also stop at a syntax error, and they do not look past the root's end.
    // Reading on to the end brings out an error in either place.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        document.error = QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
        qInfo() << prefix << "parsing error" << document.error;
        // Items read before the error are discarded, so a document cut off halfway is not taken
        // for a short but whole database.
        document.groups.clear();
        document.devices.clear();
        return document;
    }
    document.ok = true;
    return document;
}
