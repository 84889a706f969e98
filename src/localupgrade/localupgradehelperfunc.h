#pragma once

#include "localupgrade/localupgradeentry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The documents that travel between ZeloDesk and ZeloDepot (a task, its status, the list of task
// ids) and the package information every unpacked package carries. No state and no instances:
// every function may run on any thread at the same time.
//
// Readers take any bytes. They append to the record the caller passes and never clear it; after
// a -1 the record may hold part of the document and must not be used. Documents with a DTD are
// refused, so nothing in a reply or a package can define entities. Writers cannot fail.
class LocalUpgradeHelperFunc final
{
public:
    LocalUpgradeHelperFunc() = delete;

    // Finished, Cancelled or Error: the entry has come to an end.
    static bool isEntryFinished(const LocalUpgradeStatusEntry &entry);
    // Cancelled or Error: the entry may be sent again.
    static bool isEntryRetryable(const LocalUpgradeStatusEntry &entry);

    // Every entry is written with the task's id, whatever id the entry holds.
    static QByteArray localUpgradeTaskEntryToXmlData(const LocalUpgradeTaskEntry &task);
    static int xmlDataToLocalUpgradeTaskEntry(const QByteArray &data, LocalUpgradeTaskEntry &task_out);
    static QByteArray localUpgradeStatusEntryToXmlData(const LocalUpgradeTaskStatusEntry &task);
    static int xmlDataToLocalUpgradeTaskStatusEntry(const QByteArray &data, LocalUpgradeTaskStatusEntry &task_out);
    static QByteArray taskIdListToXmlData(const QList<QString> &task_ids);
    static int xmlDataToTastIdList(const QByteArray &data, QList<QString> &task_ids_out);

    // The version in the root tag of a task, status or task-id list document, read from its first
    // 128 bytes without parsing; null for shorter data and for any other form of the tag. A
    // task-id list without ids is shorter than that and gives null.
    static QString distinctLocalUpgradeXMLver(const QByteArray &data);

    // The package information document "info.xml".
    class PackageInfoXmlValue
    {
    public:
        class Entry
        {
        public:
            QString sw_edition;
        };

        QString package_id;
        QString package_name;
        QString series;
        QString model;
        QString bsp_version_from;
        QString bsp_version_to;
        QString sw_version;
        // Seconds the server waits for a device during its upgrade; 1800 is also what the reader
        // takes for a missing or unreadable value.
        qint32 connection_timeout_secs = 1800;
        QList<Entry> entry_list;
    };

    // The same description in INI form: a board instead of a series, one edition, no time-out.
    class PackageIniValue
    {
    public:
        QString package_id;
        QString package_name;
        QString board;
        QString model;
        QString sw_edition;
        QString bsp_version_from;
        QString bsp_version_to;
        QString sw_version;
    };

    // Largest package information file getPackageInfoXmlValue reads; a real one is a few hundred
    // bytes, and a package may carry a hostile one.
    static constexpr qint64 MaxPackageInfoFileSize = 1024 * 1024;

    // True when the file was read and accepted; out (which may be null) changes only then.
    static bool getPackageInfoXmlValue(const QString &file_path, PackageInfoXmlValue *out);
    static int xmlDataToPackageInfoXmlValue(const QByteArray &data, PackageInfoXmlValue &value_out);
    // A time-out of 0 is written as 1800.
    static QByteArray packageInfoXmlValueToXmlData(const PackageInfoXmlValue &value);
    static QString distinctPackageInfoXMLver(const QByteArray &data);
    // True when all eight keys stand, non-empty, outside any section; out changes only then.
    static bool getPackageIniValue(const QString &file_path, PackageIniValue *out);
};
