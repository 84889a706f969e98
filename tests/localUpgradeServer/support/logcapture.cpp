/*
 * Appends what Qt's logging hands over to one list behind a mutex, and passes everything but debug
 * messages on to the handler installed before it.
 */
#include "support/logcapture.h"

#include <QMutex>
#include <QtGlobal>

namespace {

QMutex logMutex;
QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&logMutex);
        capturedLog.append(message);
    }
    // Called after the lock has ended, so slow output there does not hold up lines() or clear().
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

} // namespace

namespace LogCapture {

void install()
{
    previousHandler = qInstallMessageHandler(captureMessage);
}

void uninstall()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

QStringList lines()
{
    QMutexLocker lock(&logMutex);
    return capturedLog;
}

void clear()
{
    QMutexLocker lock(&logMutex);
    capturedLog.clear();
}

} // namespace LogCapture
