#pragma once

#include <QList>
#include <QString>

#include "devopt/devicexmldata.h"

// The keeper of the saved announcements: one file, "index.xml" in the announcement data folder,
// holding the announcement document of the whole list in list order. The first use of a process
// writes the eight default announcements when there is no file; an existing file is never touched
// then. Every save replaces the file atomically, so a failed or short write leaves the old file
// whole, and a file that did not read completely is kept as "index.xml.bak" before the first
// save over it. Without a data folder nothing is read or written. GUI thread only.
class ZpAlertDataHandler final
{
public:
    static constexpr int DefaultCount = 8;

    static ZpAlertDataHandler *getInstance();
    Q_DISABLE_COPY_MOVE(ZpAlertDataHandler)

    // The announcement data folder followed by "/index.xml"; empty when there is no folder.
    static QString filePath();
    static QString backupPath();
    // The announcements of a first start: "Announce Message 1" to 8 with "Message 1" to 8.
    static QList<DevDef::DEVICE_ALERT_MSG> defaultRecords();
    // Writes the defaults when no file exists; true when a file exists afterwards.
    static bool writeDefaultsIfMissing();

    // The list in file order; complete, when given, tells whether the whole file was read (false
    // for a missing, unreadable or partly invalid file, with the records before the first invalid
    // one returned).
    QList<DevDef::DEVICE_ALERT_MSG> read(bool *complete = nullptr) const;
    // Replaces the whole file by the list; false, with the old file as it was, when it could not
    // be written.
    bool write(const QList<DevDef::DEVICE_ALERT_MSG> &list);

private:
    ZpAlertDataHandler();
};
