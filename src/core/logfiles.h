#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QFileInfo;

// Where the program's messages go. File logging is on only while a file or folder named
// "enableZeloLog" sits in the home folder; the logs are then written to
// ~/Zelologs/FleetConsole/FleetConsole-yyyyMMdd-hhmmss.log (folders 0700, files 0600), one flushed
// line per message, a new file once the current one is above 30 MiB. Without the marker messages
// are dropped, unless the setting EnableDebugMsgOutput is "True", which leaves them on standard
// error. The choice is made once per process; the handler may be called from any thread.

namespace LogFiles {

// A file larger than this is closed and a new one begun before the next line.
constexpr qint64 kRotateAboveBytes = 31457280;
// Files created more than this many calendar days before today are deleted at start-up.
constexpr int kKeepDays = 7;

QString homeFolder();
QString markerPath();
QString logFolder();
QString logFileName(const QDateTime &created);

// The name filter matching every name logFileName produces.
QString logFileNameFilter();

// The calendar day a log file was created: the file system's birth time where it keeps one, else
// the stamp in the file's name, else its last modification.
QDate creationDate(const QDateTime &birthTime, const QString &fileName, const QDateTime &lastModified);
QDate creationDate(const QFileInfo &file);

// Deletes the expired log files as of today; returns how many were deleted.
int deleteOldLogFiles(const QDate &today);

// One line of the log as it is written, without the end of line.
QString formatLine(QtMsgType type, const QDateTime &time, const QString &message);

} // namespace LogFiles

// Start-up steps, in this order, before anything else logs.
void deleteOldLogFiles();
void setupLogHandler();
// Holds every message from now until setupLogHandler, which then sends the held ones where it
// sends the rest (the log file, standard error) or drops them: a normal start prints nothing.
void holdEarlyMessages();

// The two message handlers setupLogHandler may install.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void silentMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
