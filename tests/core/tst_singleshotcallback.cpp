/*
 * Tests callbacks that are queued and run once from the event loop, with an int argument or with a
 * data pointer whose ownership passes to the callback. The tests post calls, let the loop turn
 * with QTRY macros or qWait, and read what the receiving functions recorded in Calls or in the
 * global string.
 */
#include "core/singleshotcallback.h"
#include "core/singleshotdatacallback.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Receives the calls as their context and keeps the arguments in order of arrival. insideCaller
// stays -1 unless a call arrives while inCaller is set.
struct Calls
{
    QList<int> arguments;
    int insideCaller = -1;
    bool inCaller = false;

    static void onCall(void *context, int argument)
    {
        auto *c = static_cast<Calls *>(context);
        c->arguments.append(argument);
        if (c->inCaller)
            c->insideCaller = argument;
    }
};

struct Payload
{
    QString text;
};

QString taken;

// Owns data from the first line on and deletes it on return, so the payload must come from new and
// may be delivered only once.
void takePayload(void *context, void *data)
{
    std::unique_ptr<Payload> payload(static_cast<Payload *>(data));
    taken = payload->text + (context ? QStringLiteral("+context") : QString());
}

} // namespace

class tst_SingleShotCallback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnceAfterReturningToTheLoop()
    {
        Calls calls;
        // Posted from a function that goes on working: nothing runs until control is back in the
        // event loop, however long the function takes.
        calls.inCaller = true;
        SingleShotCallback::post(&Calls::onCall, &calls, 7);
        auto *inPlace = new SingleShotCallback(&Calls::onCall, &calls, 8);
        // Nothing is called on this object to start it; only its deletion is scheduled, and
        // argument 8 must still arrive.
        QTimer::singleShot(0, inPlace, &QObject::deleteLater);
        // qSleep blocks without handling events, so the zero timers are overdue but cannot fire.
        // qWait in its place would run the loop and break the next check.
        QTest::qSleep(20);
        QCOMPARE(calls.arguments.size(), 0);
        calls.inCaller = false;

        QTRY_COMPARE(calls.arguments.size(), 2);
        QCOMPARE(calls.arguments, QList<int>({7, 8}));
        QCOMPARE(calls.insideCaller, -1);
        // Lets the loop run on after both calls have arrived, so that a repeated call would show
        // up.
        QTest::qWait(20);
        QCOMPARE(calls.arguments.size(), 2);
    }

    void guardedCallIsDroppedWhenItsGuardIsGone()
    {
        // A page that posts a call into itself and is closed before the call is due.
        Calls calls;
        auto *gone = new QObject;
        QObject stays;
        SingleShotCallback::post(&Calls::onCall, gone, &calls, 1);
        SingleShotCallback::post(&Calls::onCall, &stays, &calls, 2);
        // Deleted before the loop has turned, so call 1 is still pending when its guard goes.
        delete gone;
        QTRY_COMPARE(calls.arguments, QList<int>({2}));
        QTest::qWait(20);
        QCOMPARE(calls.arguments, QList<int>({2}));
    }

    void nullFunctionOnlyDeletes()
    {
        SingleShotCallback *call = SingleShotCallback::create();
        QVERIFY(!call->function);
        QVERIFY(!call->context);
        QVERIFY(!call->parent());
        // QPointer turns null when the object is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<SingleShotCallback> watch(call);
        QTimer::singleShot(0, call, &QObject::deleteLater);
        QTRY_VERIFY(watch.isNull());

        QPointer<SingleShotDataCallback> data(new SingleShotDataCallback);
        QTimer::singleShot(0, data.data(), &QObject::deleteLater);
        QTRY_VERIFY(data.isNull());
    }

    void dataCallbackHandsOverItsData()
    {
        // Under the leak checker an unfreed payload fails the run.
        taken.clear();
        SingleShotDataCallback::post(&takePayload, nullptr, new Payload{QStringLiteral("first")});
        QTRY_COMPARE(taken, QStringLiteral("first"));
        // Only the address counts: takePayload tests the context for null and never reads the int.
        int context = 0;
        SingleShotDataCallback::post(&takePayload, &context, new Payload{QStringLiteral("second")});
        QTRY_COMPARE(taken, QStringLiteral("second+context"));
    }
};

QTEST_GUILESS_MAIN(tst_SingleShotCallback)
#include "tst_singleshotcallback.moc"
