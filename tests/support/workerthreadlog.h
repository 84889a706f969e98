#pragma once

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

// QtTest's logger is not safe against messages from other threads while it switches test
// functions or rows, and the socket and routine threads talk a lot. Called once the test logger is
// in place (initTestCase), this lets only the GUI thread's messages, and anything critical, reach
// it. A test that captures the log installs its own handler over this one and restores it after.
inline void quietWorkerThreads()
{
    static QtMessageHandler testLogger = nullptr;
    testLogger = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type < QtCriticalMsg && QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        if (testLogger)
            testLogger(type, context, text);
    });
}
