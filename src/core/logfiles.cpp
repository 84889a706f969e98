/*
 * Decides where Qt's log messages go and looks after the log files in the home folder.
 * holdEarlyMessages, when called first, buffers messages until setupLogHandler picks a target: a
 * log file if the marker file exists, else Qt's own output if the setting says "True", else
 * nothing. What was held is replayed to that target or dropped. The file handler writes under a
 * mutex and changes to a new file once the size limit is passed; old files are found by their name
 * pattern and deleted by age.
 */
#include "core/logfiles.h"

#include "core/mysetting.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <iterator>
#include <utility>

namespace {

const QString kMarkerName = QStringLiteral("enableZeloLog");
const QString kLogRoot = QStringLiteral("Zelologs");
const QString kLogSubfolder = QStringLiteral("FleetConsole");
const QString kLogPrefix = QStringLiteral("FleetConsole");
// Names are written and read back with this format, and its length (15) cuts the stamp out of a
// name. logFileNameFilter spells out the same layout by hand, so the two must change together.
const QString kStampFormat = QStringLiteral("yyyyMMdd-hhmmss");
const QString kLineTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

constexpr QFileDevice::Permissions kFolderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Append without truncation: a second file opened within the same second gets the same name and
// continues the existing file instead of wiping it.
constexpr QIODevice::OpenMode kOpenMode = QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text;

// Indexed by QtMsgType. Informational messages are newer than the rest of the program's
// vocabulary and get a word of their own.
const char *const kLineTemplates[] = {
    "%1 Debug: %2",    // QtDebugMsg
    "%1 Warning: %2",  // QtWarningMsg
    "%1 Critical: %2", // QtCriticalMsg
    "%1 Fatal: %2",    // QtFatalMsg
    "%1 Info: %2",     // QtInfoMsg
};

// The open log file, created once when file logging is on and kept until the process ends.
struct LogTarget
{
    QMutex mutex;
    QFile file;
};

// A plain pointer that is not deleted, so messages logged while static objects are destroyed at
// exit still find a live mutex and file.
LogTarget *g_logTarget = nullptr;

// Messages from before the settings are read (the libraries' objects made before main, the first
// steps of start-up), held until setupLogHandler knows where messages go.
struct HeldMessages
{
    QMutex mutex;
    QList<QPair<QtMsgType, QString>> lines;
};

// Once this many are held, further messages are dropped; the earliest ones are kept.
constexpr qsizetype kMaxHeldLines = 2000;

HeldMessages &heldMessages()
{
    // Made on first use, since a message may arrive from another static object's constructor
    // before this file's own statics are set up.
    static HeldMessages held;
    return held;
}

void holdingMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    HeldMessages &held = heldMessages();
    const QMutexLocker locker(&held.mutex);
    if (held.lines.size() < kMaxHeldLines)
        held.lines.append({type, message});
}

// Ends the holding, if it was on, with Qt's own handler in place; returns what was held.
QList<QPair<QtMsgType, QString>> stopHolding()
{
    // Installing a handler is how the current one is learnt. One that is not the holding handler
    // is put straight back, so a call without holdEarlyMessages changes nothing and returns an
    // empty list.
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    if (previous != holdingMessageHandler) {
        qInstallMessageHandler(previous);
        return {};
    }
    HeldMessages &held = heldMessages();
    const QMutexLocker locker(&held.mutex);
    return std::exchange(held.lines, {});
}

void openLogFile(QFile &file, const QDateTime &now)
{
    file.setFileName(LogFiles::logFileName(now));
    // Nothing may log from here: the handler holds its lock while it reopens.
    file.open(kOpenMode, kFileMode);
}

void makeFolder(const QString &path)
{
    // mkdir creates a single level, so a parent must be made before its subfolder. The mode
    // applies to a new folder; an existing one keeps its permissions.
    if (!QFileInfo::exists(path))
        QDir().mkdir(path, kFolderMode);
}

} // namespace

namespace LogFiles {

QString homeFolder()
{
    return QDir::fromNativeSeparators(QDir::homePath());
}

QString markerPath()
{
    return QStringLiteral("%1/%2").arg(homeFolder(), kMarkerName);
}

QString logFolder()
{
    return QStringLiteral("%1/%2/%3").arg(homeFolder(), kLogRoot, kLogSubfolder);
}

QString logFileName(const QDateTime &created)
{
    return QStringLiteral("%1/%2-%3.log").arg(logFolder(), kLogPrefix, created.toString(kStampFormat));
}

QString logFileNameFilter()
{
    // Matches digit by digit in the order year, month, day, hour, minute, second. It is looser
    // than a real date: month 19 passes "[01]" and "[0123456789]", and creationDate copes with
    // such a stamp.
    return kLogPrefix + QLatin1Char('-')
        + QStringLiteral("%1%1%1%1%2%3%4%3-%5%3%6%3%6%3.log")
              .arg(QStringLiteral("[0123456789]"), QStringLiteral("[01]"), QStringLiteral("[0123456789]"),
                   QStringLiteral("[0123]"), QStringLiteral("[012]"), QStringLiteral("[0123456]"));
}

QDate creationDate(const QDateTime &birthTime, const QString &fileName, const QDateTime &lastModified)
{
    if (birthTime.isValid())
        return birthTime.toLocalTime().date();
    // The prefix has 12 characters and a dash follows, so the stamp starts at 13. A stamp that is
    // no real date fails to parse, and the time of the last change decides instead.
    const qsizetype stampStart = kLogPrefix.size() + 1;
    const QDateTime stamped = QDateTime::fromString(fileName.mid(stampStart, kStampFormat.size()), kStampFormat);
    if (stamped.isValid())
        return stamped.date();
    return lastModified.toLocalTime().date();
}

QDate creationDate(const QFileInfo &file)
{
    return creationDate(file.birthTime(), file.fileName(), file.lastModified());
}

int deleteOldLogFiles(const QDate &today)
{
    const QDir folder(logFolder());
    const QFileInfoList entries =
        folder.entryInfoList(QStringList{logFileNameFilter()}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    int deleted = 0;
    for (const QFileInfo &entry : entries) {
        // A file exactly kKeepDays old stays. A date in the future gives a negative count and an
        // invalid one gives 0, so neither leads to deletion by mistake of the clock.
        if (creationDate(entry).daysTo(today) <= kKeepDays)
            continue;
        const QString path = entry.absoluteFilePath();
        if (QFile::remove(path)) {
            ++deleted;
            qDebug().noquote() << "deleteOldLogFiles File " + path + " is deleted!";
        }
    }
    return deleted;
}

QString formatLine(QtMsgType type, const QDateTime &time, const QString &message)
{
    const auto index = std::size_t(type);
    // A type outside the table is written as a debug line rather than read past its end.
    const char *const lineTemplate = index < std::size(kLineTemplates) ? kLineTemplates[index] : kLineTemplates[0];
    // Both values go into one arg call, which replaces in a single pass; with two chained calls a
    // "%2" inside the first value would be taken for a place marker.
    return QString::fromLatin1(lineTemplate).arg(time.toString(kLineTimeFormat), message);
}

} // namespace LogFiles

void deleteOldLogFiles()
{
    LogFiles::deleteOldLogFiles(QDate::currentDate());
}

void setupLogHandler()
{
    qDebug("setupLogHandler");
    const QString marker = LogFiles::markerPath();
    const bool debugOutput =
        MySetting::getInstance()->get(QStringLiteral("EnableDebugMsgOutput"), QStringLiteral("False"))
        == QLatin1String("True");
    const bool fileLogging = QFile::exists(marker);
    qDebug("setupLogHandler : %s", fileLogging ? "true" : "false");

    if (fileLogging) {
        qDebug("setupLogHandler create log file folder if not exists");
        const QDateTime now = QDateTime::currentDateTime();
        makeFolder(QStringLiteral("%1/%2").arg(LogFiles::homeFolder(), kLogRoot));
        makeFolder(LogFiles::logFolder());
        if (!g_logTarget)
            g_logTarget = new LogTarget;
        openLogFile(g_logTarget->file, now);
        qDebug("setupLogHandler install message handler");
        // Must come before logMessageHandler is installed: stopHolding gives up the held lines
        // only while the holding handler is still the current one.
        const auto held = stopHolding();
        qInstallMessageHandler(logMessageHandler);
        // Only type and text were held, so these lines carry the time of this replay, not the time
        // they were logged.
        for (const auto &[type, message] : held)
            logMessageHandler(type, QMessageLogContext(), message);
    } else if (!debugOutput) {
        stopHolding();
        qInstallMessageHandler(silentMessageHandler);
    } else {
        // Standard error, as Qt writes it.
        for (const auto &[type, message] : stopHolding())
            qt_message_output(type, QMessageLogContext(), message);
    }
}

void holdEarlyMessages()
{
    qInstallMessageHandler(holdingMessageHandler);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    LogTarget *target = g_logTarget;
    if (!target)
        return;
    const QMutexLocker locker(&target->mutex);
    QFile &file = target->file;
    if (!file.isOpen())
        return;
    // Checked before writing, so a file may pass the limit by its last line. If the new file
    // cannot be opened, this message is lost and later ones end at the isOpen test above.
    if (file.size() > LogFiles::kRotateAboveBytes) {
        file.close();
        openLogFile(file, QDateTime::currentDateTime());
        if (!file.isOpen())
            return;
    }
    QByteArray line = LogFiles::formatLine(type, QDateTime::currentDateTime(), message).toUtf8();
    line += '\n';
    file.write(line);
    // Hands each line to the system at once, so the last messages before a crash, a fatal one
    // included, are not left in the buffer.
    file.flush();
}

// Discards the text only: Qt still ends the process after a fatal message once the handler
// returns.
void silentMessageHandler(QtMsgType, const QMessageLogContext &, const QString &)
{
}
