#pragma once

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <functional>

namespace SocketTestSupport {

// Open descriptors of this process, for checks that sockets really are closed.
inline int openDescriptorCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// What the open descriptors are, for a failure message.
inline QString openDescriptorList()
{
    QStringList names;
    const QDir dir(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &entry : dir.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        names << entry.fileName() + QLatin1Char('=') + entry.symLinkTarget();
    return names.join(QLatin1Char(' '));
}

// Runs fn inside thread (a socket holder's worker thread) and returns when it is done.
inline void runInThread(QThread *thread, const std::function<void()> &fn)
{
    QObject runner;
    runner.moveToThread(thread);
    QMetaObject::invokeMethod(&runner, fn, Qt::BlockingQueuedConnection);
    // The runner is destroyed here, in our thread, after its thread has run fn: hand it back first.
    QMetaObject::invokeMethod(
        &runner, [&runner, target = QThread::currentThread()] { runner.moveToThread(target); },
        Qt::BlockingQueuedConnection);
}

} // namespace SocketTestSupport
