// The record documents of the backend storage service: replies to reads and changes, and change
// feeds. What was read must write out and read back as the same records.

#include "fuzzsupport.h"

#include "storage/remote/dataobjxml.h"

#include <QMap>
#include <QStringList>

namespace {

// Per record type, in order: the operation, the code and every value. Writing groups the records
// of a type together, so only the order within a type is kept.
QMap<QString, QStringList> byType(const QList<DataSet> &items, const QList<int> &codes)
{
    QMap<QString, QStringList> out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const DataSet &item = items.at(i);
        FUZZ_CHECK(item.data);
        FUZZ_CHECK(!item.data->isModified() && item.data->inUse() == 0);
        QStringList fields{QString::number(item.opt), QString::number(codes.value(i))};
        for (int key = 0; key < item.data->count(); ++key)
            fields << item.data->value(key);
        out[item.data->typeName()] << fields.join(QChar(0x1F));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    QList<DataSet> items;
    QList<int> codes;
    if (dataObjXMLtoDataObjList(input, items, &codes) != 0) {
        FUZZ_CHECK(items.isEmpty() && codes.isEmpty());
        return 0;
    }
    FUZZ_CHECK(codes.size() == items.size());
    for (const DataSet &item : std::as_const(items))
        FUZZ_CHECK(item.opt == -1 || !DataSet::optToText(item.opt).isNull());

    QByteArray written;
    FUZZ_CHECK(dataObjListToXML(items, &codes, written) == 0);
    QList<DataSet> again;
    QList<int> againCodes;
    FUZZ_CHECK(dataObjXMLtoDataObjList(written, again, &againCodes) == 0);
    FUZZ_CHECK(byType(again, againCodes) == byType(items, codes));
    return 0;
}
