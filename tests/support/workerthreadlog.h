#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QtGlobal>
#include <QtTest/qtestcase.h>

#include <cstdio>

// QtTest's logger heads every message with the running test function and data row, which it reads
// without a lock while the GUI thread moves to the next row and frees the one that ended; a socket
// or routine thread's message at that moment reads freed memory. So the messages of every thread
// but the GUI thread go around the logger, whole and one at a time, to stderr (which ctest keeps
// with the test's output). Fatal messages still reach QtTest, which then says where the test died.
inline QtMessageHandler &testLogHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

inline void routeWorkerThreadMessages()
{
    testLogHandler() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type != QtFatalMsg && !onGuiThread()) {
            static QMutex lock;
            const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit();
            const QMutexLocker locked(&lock);
            std::fprintf(stderr, "%s\n", line.constData());
            std::fflush(stderr);
            return;
        }
        if (QtMessageHandler handler = testLogHandler())
            handler(type, context, text);
    });
}

// QTest::qExec with the routing in place between QtTest's set-up of its logger and the first test
// function. Every test program's main() ends here (see support/qtest/QTest).
inline int execTestsRoutingWorkerThreadMessages(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    routeWorkerThreadMessages();
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return failures;
}

// The socket and routine threads talk a lot. Called once the test logger is in place
// (initTestCase), this leaves out their debug and info messages and keeps the GUI thread's and
// any warning. A test that captures the log installs its own handler over this one and restores it
// after.
inline void quietWorkerThreads()
{
    static QtMessageHandler testLogger = nullptr;
    testLogger = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type < QtWarningMsg && !onGuiThread())
            return;
        if (testLogger)
            testLogger(type, context, text);
    });
}
