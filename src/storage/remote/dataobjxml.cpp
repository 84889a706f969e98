/*
 * Translates record lists to XML and back, driven by one table that gives each record type its
 * container, element and key lists. Writing groups the records into one container per type;
 * reading walks root, container and record elements in turn and fills records made by the table's
 * create function. Both directions use the same key lists, so a key added there is both written
 * and read. Reading collects into local lists and hands them over only after the whole document
 * has parsed.
 */
#include "storage/remote/dataobjxml.h"

#include "core/simplegzipcompressor.h"
#include "storage/batchdescriptordata.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/userdata.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <iterator>

namespace {

const char rootElement[] = "ZeloDesk_DB";
const char versionAttribute[] = "Version";
const char optAttribute[] = "opt";
const char codeAttribute[] = "err_code";

template<class R>
QSharedPointer<DataObj> createRecord()
{
    return QSharedPointer<DataObj>(new R);
}

// The numbers are key indexes of each record type, and attributes are written in this order. The
// attribute names come from the record's own keyName.
constexpr int userKeys[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int groupKeys[] = {0, 1, 2, 3, 4, 5};
constexpr int deviceKeys[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// DN and swp_DN stay local: the service never sees or returns them.
constexpr int ownershipKeys[] = {0, 1, 2, 3, 4, 5, 7};
constexpr int ownershipSwapKeys[] = {8, 9, 10, 11, 12, 13};
constexpr int batchKeys[] = {0, 1, 2};

// How one record type stands in a document. The swap group is written and read only when its
// gate key holds a text.
struct RecordFormat
{
    const char *typeName;
    const char *container;
    const char *element;
    QSharedPointer<DataObj> (*create)();
    const int *keys;
    int keyCount;
    const int *swapKeys = nullptr;
    int swapCount = 0;
    int swapGate = -1;
};

// The lookups compare typeName when writing and container when reading, so both must be unique in
// this table. Callers keep pointers to the entries and compare formats by address.
const RecordFormat recordFormats[] = {
    {"User", "User", "User", &createRecord<UserData>, userKeys, int(std::size(userKeys))},
    {"Group", "Groups", "Group", &createRecord<GroupData>, groupKeys, int(std::size(groupKeys))},
    {"Device", "Devices", "Device", &createRecord<DeviceData>, deviceKeys, int(std::size(deviceKeys))},
    {"Ownership", "Ownerships", "Ownership", &createRecord<Ownership>, ownershipKeys,
     int(std::size(ownershipKeys)), ownershipSwapKeys, int(std::size(ownershipSwapKeys)),
     Ownership::e_swp_owner_tag},
    {"BatchDesc", "BatchDesc", "BatchDesc", &createRecord<BatchDescriptorData>, batchKeys,
     int(std::size(batchKeys))},
};

const RecordFormat *formatOfType(const QString &typeName)
{
    for (const RecordFormat &format : recordFormats) {
        if (typeName == QLatin1String(format.typeName))
            return &format;
    }
    return nullptr;
}

const RecordFormat *formatOfContainer(QStringView name)
{
    for (const RecordFormat &format : recordFormats) {
        if (name == QLatin1String(format.container))
            return &format;
    }
    return nullptr;
}

void writeKeys(QXmlStreamWriter &writer, const DataObj &record, const int *keys, int count)
{
    for (int i = 0; i < count; ++i)
        writer.writeAttribute(record.keyName(keys[i]), record.value(keys[i]));
}

// An absent attribute stores an empty text over the default the record was created with. Keys
// outside the list, such as an ownership's DN, keep their default.
void readKeys(const QXmlStreamAttributes &attributes, DataObj &record, const int *keys, int count)
{
    for (int i = 0; i < count; ++i)
        record.setValueAt(keys[i], attributes.value(record.keyName(keys[i])).toString());
}

DataSet readRecord(const RecordFormat &format, const QXmlStreamAttributes &attributes, int &code)
{
    DataSet item;
    item.data = format.create();
    readKeys(attributes, *item.data, format.keys, format.keyCount);
    // The gate is looked up in the attributes, not in the record, since the swap keys have not
    // been read yet. An absent and an empty swp_owner_tag both leave the whole swap group at its
    // defaults.
    if (format.swapKeys) {
        const QString gateName = item.data->keyName(format.swapGate);
        if (!attributes.value(gateName).isEmpty())
            readKeys(attributes, *item.data, format.swapKeys, format.swapCount);
    }
    // Has to follow the readKeys calls, as the values they set are to count as the record's
    // unchanged state.
    item.data->setModified(false);
    item.data->setInUse(0);
    item.opt = attributes.hasAttribute(QLatin1String(optAttribute))
                   ? DataSet::optFromText(attributes.value(QLatin1String(optAttribute)).toString())
                   : -1;
    // A record without a result code counts as success, 0; only a code that is present but
    // unreadable becomes -1.
    code = 0;
    if (attributes.hasAttribute(QLatin1String(codeAttribute))) {
        bool ok = false;
        code = attributes.value(QLatin1String(codeAttribute)).toInt(&ok);
        // A code that cannot be read must never pass for success.
        if (!ok)
            code = -1;
    }
    return item;
}

// Reads the record elements of one container up to its end tag. Other elements are skipped
// with their content, and so are comments and other non-element nodes.
void readContainer(QXmlStreamReader &reader, const RecordFormat &format, QList<DataSet> &items,
                   QList<int> &codes)
{
    // Expects the reader on the container's start tag. On malformed input the loop just ends, and
    // the caller finds the error in the reader.
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isEndElement())
            return;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String(format.element)) {
            int code = 0;
            items.append(readRecord(format, reader.attributes(), code));
            codes.append(code);
        }
        // Runs for record elements too, as only their attributes have been read. It consumes the
        // element's end tag; otherwise that tag would pass for the container's and end the loop
        // after the first record.
        reader.skipCurrentElement();
    }
}

} // namespace

QString dataObjXMLVersion()
{
    return QStringLiteral("1.1");
}

QByteArray dataObjXMLProtocolTag(const QString &version)
{
    return QStringLiteral("<%1 %2=\"%3\">")
        .arg(QLatin1String(rootElement), QLatin1String(versionAttribute), version)
        .toUtf8();
}

int dataObjListToXML(const QList<DataSet> &items, const QList<int> *codes, QByteArray &out)
{
    if (codes && codes->size() != items.size())
        return -1;

    // Containers stand in the order in which their types first occur; each holds its records in
    // list order.
    QList<const RecordFormat *> formats;
    // Items of type User, Ownership, User give a User container with items 0 and 2, then an
    // Ownerships container with item 1. Reading that back yields the order 0, 2, 1, so positions
    // in a mixed list do not survive a round trip.
    QList<const RecordFormat *> containerOrder;
    formats.reserve(items.size());
    for (const DataSet &item : items) {
        // Items without data or of unknown type get a null format, which keeps this list parallel
        // to items and matches no container below.
        const RecordFormat *format = item.data ? formatOfType(item.data->typeName()) : nullptr;
        formats.append(format);
        if (format && !containerOrder.contains(format))
            containerOrder.append(format);
    }

    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeProcessingInstruction(QStringLiteral("xml"),
                                      QStringLiteral("version='1.0' encoding='UTF-8'"));
    writer.writeStartElement(QLatin1String(rootElement));
    writer.writeAttribute(QLatin1String(versionAttribute), dataObjXMLVersion());
    for (const RecordFormat *container : std::as_const(containerOrder)) {
        writer.writeStartElement(QLatin1String(container->container));
        // Scans the full list for each container so that i stays the item's original position,
        // which is also its index in codes.
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (formats.at(i) != container)
                continue;
            const DataSet &item = items.at(i);
            const DataObj &record = *item.data;
            writer.writeStartElement(QLatin1String(container->element));
            writeKeys(writer, record, container->keys, container->keyCount);
            // The record's own value is the gate here, matching the attribute test in readRecord.
            if (container->swapKeys && !record.value(container->swapGate).isEmpty())
                writeKeys(writer, record, container->swapKeys, container->swapCount);
            if (item.opt != -1)
                writer.writeAttribute(QLatin1String(optAttribute), DataSet::optToText(item.opt));
            if (codes)
                writer.writeAttribute(QLatin1String(codeAttribute), QString::number(codes->at(i)));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // The writer puts a line break before the declaration when it formats; the declaration must
    // open the document.
    if (document.startsWith('\n'))
        document.remove(0, 1);
    // Replaces whatever out held; the reading function appends instead.
    out = document;
    return 0;
}

int dataObjXMLtoDataObjList(const QByteArray &in, QList<DataSet> &out, QList<int> *codes)
{
    if (in.size() > SimpleGzipCompressor::DefaultMaxOutput)
        return -1;

    QXmlStreamReader reader(in);
    reader.setNamespaceProcessing(false);
    // Moves past the declaration and comments to the first element, which must be the root with
    // exactly the spoken version.
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (reader.hasError() || !reader.isStartElement() || reader.name() != QLatin1String(rootElement)
        || reader.attributes().value(QLatin1String(versionAttribute)) != dataObjXMLVersion())
        return -1;

    // Collected apart from the caller's lists, so that an error late in the document leaves those
    // untouched.
    QList<DataSet> items;
    QList<int> itemCodes;
    // Each child of the root is consumed through its end tag, by readContainer or by skipping, so
    // an end tag met here is the root's own.
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isEndElement())
            break;
        if (!reader.isStartElement())
            continue;
        if (const RecordFormat *format = formatOfContainer(reader.name()))
            readContainer(reader, *format, items, itemCodes);
        else
            reader.skipCurrentElement();
    }
    // Whatever follows the root must still be well-formed.
    while (!reader.atEnd())
        reader.readNext();
    // Covers errors from every loop above, since a broken document makes them stop without
    // reporting anything themselves.
    if (reader.error() != QXmlStreamReader::NoError)
        return -1;

    out.append(items);
    // One code per record is added even if the document carries none, so codes stay parallel to
    // the items appended here.
    if (codes)
        codes->append(itemCodes);
    return 0;
}
