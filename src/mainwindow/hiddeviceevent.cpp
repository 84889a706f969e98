/*
 * Cuts a device-interface name, and the instance path inside it, into parts by their separators
 * alone. _extractDBCC_NAME drops the prefix, sets sub-paths aside, takes the GUID off the end and
 * turns what is left into an instance path, which extractDEVICE_INSTANCE_PATH_DATA splits further.
 * Neither reports malformed text as an error.
 */
#include "mainwindow/hiddeviceevent.h"

#include <QDebug>

namespace {

// Device-interface names start with "\\?\".
constexpr int kDevicePathPrefixLength = 4;

} // namespace

DBCC_NAME _extractDBCC_NAME(const QString &dbccName)
{
    DBCC_NAME record;
    if (dbccName.isEmpty())
        return record;
    record.dbcc_name = dbccName;
    qDebug() << "_extractDBCC_NAME dbcc_name" << record.dbcc_name;

    // Cut by length without comparing the text, so the name must carry the prefix. It has to go
    // before the split, or its own backslashes would yield empty leading parts.
    QString rest = dbccName.mid(kDevicePathPrefixLength);
    const QStringList parts = rest.split(QLatin1Char('\\'));
    if (parts.size() >= 2) {
        rest = parts.constFirst();
        record.sub_paths = parts.mid(1);
        for (const QString &subPath : std::as_const(record.sub_paths))
            qDebug().noquote() << "_extractDBCC_NAME sub_path" << QStringLiteral("\"%1\"").arg(subPath);
    }

    // The GUID follows the last "#". "HID#VID_1234&PID_ABCD#7&1a2b&0&12#{guid}" gives "{guid}" and
    // the path "HID\VID_1234&PID_ABCD\7&1a2b&0&12".
    const qsizetype hash = rest.lastIndexOf(QLatin1Char('#'));
    record.guid = hash < 0 ? rest : rest.mid(hash + 1);
    qDebug() << "_extractDBCC_NAME guid" << record.guid;
    record.device_instance_path = (hash < 0 ? rest : rest.left(hash)).replace(QLatin1Char('#'), QLatin1Char('\\'));
    qDebug() << "_extractDBCC_NAME device_instance_path" << record.device_instance_path;

    const DEVICE_INSTANCE_PATH_DATA path = extractDEVICE_INSTANCE_PATH_DATA(record.device_instance_path);
    record.enumerator = path.enumerator;
    record.product_code = path.product_code;
    record.pid = path.pid;
    record.vid = path.vid;
    qDebug() << "_extractDBCC_NAME pid" << record.pid;
    qDebug() << "_extractDBCC_NAME vid" << record.vid;
    return record;
}

DEVICE_INSTANCE_PATH_DATA extractDEVICE_INSTANCE_PATH_DATA(const QString &path)
{
    DEVICE_INSTANCE_PATH_DATA data;
    const QStringList parts = path.split(QLatin1Char('\\'));
    // Splitting gives at least one part even for an empty path, so constFirst is valid; value(1)
    // below gives an empty string when there is no second part.
    data.enumerator = parts.constFirst();
    qDebug() << "extractDEVICE_INSTANCE_PATH_DATA enumerator" << data.enumerator;
    data.product_code = parts.value(1);
    qDebug() << "extractDEVICE_INSTANCE_PATH_DATA product_code" << data.product_code;

    const QStringList items = data.product_code.split(QLatin1Char('&'));
    if (items.size() < 2)
        return data;
    // "VID_1234&PID_ABCD" gives vid "1234" and pid "ABCD". The prefixes are case-sensitive, and
    // items with neither are passed over.
    for (const QString &item : items) {
        if (item.startsWith(QLatin1String("VID_")))
            data.vid = item.mid(4);
        else if (item.startsWith(QLatin1String("PID_")))
            data.pid = item.mid(4);
    }
    return data;
}
