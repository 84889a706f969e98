/*
 * Exercises the shared base of the command handlers through a minimal subclass: which reply codes
 * a handler watches, who hears a report and in what order, and when status and dispose events
 * arrive. A report enters through report(), passes deliverReport() and comes out at a listener, a
 * callback or a ReportRecorder. Small helper structs write what they see into logs and counters
 * that each test owns and reads back. The later tests cover the default decoders, sleep clocks and
 * the free functions for operation codes and ports. A slot ending in _data fills the table for the
 * slot of the same name, which Qt Test runs once per row.
 */
#include "support/reportrecorder.h"

#include "command/interface/capabilityhelpers.h"
#include "command/interface/interactivecmdhandler.h"
#include "command/interface/operationcodes.h"
#include "devopt/operation.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The smallest concrete handler: reports go out as they are.
class TestHandler final : public InteractiveCmdHandler
{
public:
    TestHandler()
        : InteractiveCmdHandler(e_Legacy, nullptr)
    {
    }
    // dispose() is called here because the object is still a TestHandler in its own destructor
    // body. By the time the base destructor runs, the overrides below can no longer be reached.
    ~TestHandler() override { dispose(); }

    void setIp(const QString &ip) override { _ip = ip; }
    QString ip() const override { return _ip; }
    bool isSupported(int, int) override { return true; }
    double slideshowProgressPercent(const QString &, bool *) override { return 0; }
    SleepTimer sleepClockList(const QByteArray &, bool *) override { return {}; }
    bool parseReply(int, int, const QByteArray &, DevOptDef::REPLY_DATA *) override { return false; }
    // Passes all six values on unchanged, so a test can call report() itself to play the part of
    // an incoming reply and compare exactly what comes out.
    void report(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data) override
    {
        deliverReport(message, error, status, cmd, subopt, data);
    }

private:
    QString _ip;
};

// Given to a handler that takes ownership of it. The destructor counts through a pointer, so a
// test can still see when the listener was deleted.
struct CountingListener final : InteractiveCmdHandler::ReplyListener
{
    CountingListener(QStringList *log, int *deleted)
        : log(log)
        , deleted(deleted)
    {
    }
    ~CountingListener() override { ++*deleted; }
    void onReport(const QString &message, bool, int status, int cmd, int, const QByteArray *) override
    {
        // Message, status and command code are logged in the same layout the callback uses, so one
        // list shows both receivers and their order.
        log->append(QStringLiteral("listener %1 %2 %3").arg(message).arg(status).arg(cmd));
    }
    QStringList *log;
    int *deleted;
};

struct StatusCount
{
    int disposeEvents = 0;
    // A static function with a context pointer, as the callback takes no captures; the context
    // must be the StatusCount itself for the cast to hold.
    static void onStatus(void *context, const Operation &operation, const EventType &event, SequenceHandler *)
    {
        // Only a dispose event that belongs to no particular operation counts, which is what
        // option id -1 marks here.
        if (event == __SequentialOperation::HandlerDisposeEventType() && operation.optionId() == -1)
            ++static_cast<StatusCount *>(context)->disposeEvents;
    }
};

} // namespace

class tst_InteractiveCmdHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trackedCodes_data();
    void trackedCodes();
    void overlongCodeListIsRefused();
    void listenerBeforeCallbackWithSameArguments();
    void notifyStatusReportsOnALaterPass();
    void disposeTellsTheStatusHandlerOnce();
    void progressPercentFromText_data();
    void progressPercentFromText();
    void defaultDecodersGiveTheirEmptyShapes();
    void sleepClockCopiesAndCompares();
    void operationCodeAccess_data();
    void operationCodeAccess();
    void signagePortPrefersTheFeatureList();
};

void tst_InteractiveCmdHandler::trackedCodes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("tracked");

    QTest::newRow("count -1 tracks every code") << -1 << QList<int>{} << 300 << true;
    QTest::newRow("count 0 tracks none") << 0 << QList<int>{58} << 58 << false;
    QTest::newRow("a listed legacy code") << 2 << QList<int>{10, 58} << 58 << true;
    QTest::newRow("legacy 58 tracks its request 153") << 1 << QList<int>{58} << 153 << true;
    QTest::newRow("request 153 does not track legacy 58") << 1 << QList<int>{153} << 58 << false;
    QTest::newRow("a request without legacy counterpart") << 1 << QList<int>{58} << 129 << false;
    // With count 1 the list {10, 58} is read only up to the 10, so 58 stays untracked although it
    // is in memory.
    QTest::newRow("only the first count codes count") << 1 << QList<int>{10, 58} << 58 << false;
}

void tst_InteractiveCmdHandler::trackedCodes()
{
    QFETCH(int, count);
    QFETCH(QList<int>, codes);
    QFETCH(int, code);
    QFETCH(bool, tracked);

    TestHandler handler;
    // The reply callback itself is empty, since only the code table matters here. An empty list
    // goes in as a null pointer, which the row with count -1 relies on.
    QVERIFY(handler.setReplyCallback({}, count, codes.isEmpty() ? nullptr : codes.constData()));
    QCOMPARE(handler.isTrackedCode(code), tracked);
}

void tst_InteractiveCmdHandler::overlongCodeListIsRefused()
{
    TestHandler handler;
    const QList<int> first{58};
    QVERIFY(handler.setReplyCallback({}, 1, first.constData()));

    // Parentheses matter: they build MaxTrackedCodes + 1 entries of value 7, whereas braces would
    // build a list of two numbers.
    const QList<int> tooMany(InteractiveCmdHandler::MaxTrackedCodes + 1, 7);
    QStringList log;
    int deleted = 0;
    // The handler owns the listener from the moment of the call, even when it refuses the list.
    // That is why the count of deletions must be 1 below and the test does not delete anything
    // itself.
    QVERIFY(!handler.setReplyListener(new CountingListener(&log, &deleted), int(tooMany.size()), tooMany.constData()));
    QVERIFY(!handler.setReplyCallback({}, int(tooMany.size()), tooMany.constData()));
    QCOMPARE(deleted, 1);
    QVERIFY(!handler.hasReplyListener());
    // The earlier table stands.
    QVERIFY(handler.isTrackedCode(58));
    // 7 was the only code in the refused list, so finding it here would mean the list had been
    // copied in part before the refusal.
    QVERIFY(!handler.isTrackedCode(7));

    // The boundary from the other side: exactly MaxTrackedCodes entries are accepted, and the new
    // table replaces the old one.
    const QList<int> full(InteractiveCmdHandler::MaxTrackedCodes, 7);
    QVERIFY(handler.setReplyCallback({}, int(full.size()), full.constData()));
    QVERIFY(handler.isTrackedCode(7));
}

void tst_InteractiveCmdHandler::listenerBeforeCallbackWithSameArguments()
{
    QStringList log;
    int deleted = 0;
    {
        // The handler gets an inner scope so that its destruction, which deletes the listener it
        // still owns, happens before the counter is checked for the last time.
        TestHandler handler;
        QVERIFY(handler.setReplyListener(new CountingListener(&log, &deleted), -1, nullptr));
        // Setting a second listener deletes the first at once, hence a count of 1 here and 2 after
        // the scope.
        QVERIFY(handler.setReplyListener(new CountingListener(&log, &deleted), -1, nullptr));
        QCOMPARE(deleted, 1);
        handler.setReplyCallback({[](void *context, const QString &message, bool, int status, int cmd, int,
                                     const QByteArray *) {
                                      static_cast<QStringList *>(context)->append(
                                          QStringLiteral("callback %1 %2 %3").arg(message).arg(status).arg(cmd));
                                  },
                                  &log},
                                 -1, nullptr);
        // Both receivers watch every code (-1), so this one report has to reach the listener first
        // and then the callback.
        handler.report(QStringLiteral("done"), false, 2, 58, 1, nullptr);
    }
    QCOMPARE(log, (QStringList{QStringLiteral("listener done 2 58"), QStringLiteral("callback done 2 58")}));
    QCOMPARE(deleted, 2);
}

void tst_InteractiveCmdHandler::notifyStatusReportsOnALaterPass()
{
    ReportRecorder recorder;
    auto handler = std::make_unique<TestHandler>();
    recorder.attach(*handler);
    {
        // Operation and event live only in this block. The report comes out after they are
        // destroyed, so the handler has to keep its own copy of what it needs.
        const Operation operation = Operation::find(63, 1);
        const EventType cancelled(QStringLiteral("Action canceled."), 2, false);
        handler->notifyStatus(operation, cancelled);
    }
    // Nothing may arrive inside the call itself; the report needs a pass of the event loop, which
    // the next line provides.
    QVERIFY(recorder.reports.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(recorder.reports.size(), 1, 5000);
    QCOMPARE(recorder.reports.first().brief(), QStringLiteral("63.1 2 ok -"));
    QCOMPARE(recorder.reports.first().message, QStringLiteral("Action canceled."));

    // A handler that is gone by then reports nothing and is not touched.
    handler->notifyStatus(Operation::find(63, 1), EventType(QStringLiteral("late"), 1, false));
    handler.reset();
    // A plain pass of the event loop may leave deferred deletions waiting, so they are flushed by
    // hand before the wait gives a late report its chance.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(0);
    QCOMPARE(recorder.reports.size(), 1);
}

void tst_InteractiveCmdHandler::disposeTellsTheStatusHandlerOnce()
{
    // Must outlive both handlers below, since their dispose events are counted through its
    // address.
    StatusCount count;
    auto status = QSharedPointer<SequenceHandler::StatusHandler>::create();
    status->setCallback(nullptr, {&StatusCount::onStatus, &count});
    {
        TestHandler handler;
        handler.setStatusHandler(status);
        // Two explicit calls and the one in the destructor add up to three, yet only the first may
        // send the event.
        handler.dispose();
        handler.dispose();
        QVERIFY(handler.isDisposed());
    }
    QCOMPARE(count.disposeEvents, 1);
    {
        // Without an explicit dispose() the destructor has to send the event, which moves the
        // shared count from 1 to 2.
        TestHandler handler;
        handler.setStatusHandler(status);
    }
    QCOMPARE(count.disposeEvents, 2);
}

void tst_InteractiveCmdHandler::progressPercentFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("ok");

    // Percent is done / total * 100, so 3/4 gives 75. A total of 0 is accepted only together with
    // 0 done, and then counts as 0 percent.
    QTest::newRow("word and 3/4") << QStringLiteral("Uploading 3/4") << 75.0 << true;
    QTest::newRow("word and 0/0") << QStringLiteral("Uploading 0/0") << 0.0 << true;
    QTest::newRow("done over a zero total") << QStringLiteral("Uploading 3/0") << 0.0 << false;
    QTest::newRow("two blanks") << QStringLiteral("Uploading now 3/4") << 0.0 << false;
    QTest::newRow("no numbers") << QStringLiteral("Uploading a/b") << 0.0 << false;
    QTest::newRow("a percentage") << QStringLiteral("Uploading 12.50%") << 0.0 << false;
}

void tst_InteractiveCmdHandler::progressPercentFromText()
{
    QFETCH(QString, text);
    QFETCH(double, percent);
    QFETCH(bool, ok);

    TestHandler handler;
    // Starts as the opposite of the expected value, so a decoder that leaves the flag untouched
    // fails the comparison.
    bool parsed = !ok;
    // QCOMPARE on doubles is approximate, but against 0.0 it accepts nothing except zero, so the
    // failing rows are checked exactly.
    QCOMPARE(handler.progressPercentFromText(text, &parsed), percent);
    QCOMPARE(parsed, ok);
    // A null flag is allowed everywhere.
    QCOMPARE(handler.progressPercentFromText(text, nullptr), percent);
}

void tst_InteractiveCmdHandler::defaultDecodersGiveTheirEmptyShapes()
{
    TestHandler handler;
    bool ok = true;
    // One zero byte is not enough for the base class to see success: it decodes nothing and must
    // also clear the flag.
    QVERIFY(!handler.isSuccessReply(QByteArray(1, '\0'), &ok));
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(handler.resetScheduleFromReply("x", &ok), 0x7F7F);
    QVERIFY(!ok);
    // The fallbacks differ from decoder to decoder (2 here, -1 in the next line), so callers
    // cannot test for one common "nothing decoded" value.
    QCOMPARE(handler.zpLiveRecordA({}, nullptr).first, 2);
    QCOMPARE(handler.zpLiveRecordC({}, nullptr).first, -1);
    // Although the text looks like a setting, the base class does not read it: the time stays -1
    // and the target empty.
    const InteractiveCmd::DsAutoPlay autoPlay = handler.dsAutoPlaySetting("true:1:x", nullptr);
    QCOMPARE(autoPlay.startTime, -1);
    QVERIFY(autoPlay.startTarget.isEmpty());
    QCOMPARE(handler.stateFlagPairFromReply("\x05", nullptr), qMakePair(0, 0));
    QCOMPARE(handler.createSleepClock()->kindTag(), InteractiveCmd::DefaultSleepClockTag);
}

void tst_InteractiveCmdHandler::sleepClockCopiesAndCompares()
{
    const QSharedPointer<InteractiveCmd::SleepClockBase> a = InteractiveCmd::createDefaultSleepClock();
    QCOMPARE(a->id(), 0);
    QVERIFY(!a->startTime().isValid());
    QCOMPARE(a->weekdayEnabledVal(), QList<bool>(7, false));

    a->setId(3);
    a->setStartTime(QTime(7, 30));
    a->setEndTime(QTime(18, 0));
    a->setEnabled(true);
    a->setWeekdayEnabled(1, true);
    // Had the short list been applied, flag 0 would be set and flag 1 cleared, which the next
    // check would notice.
    a->setWeekdayEnabledVal({true, false}); // not seven flags: ignored
    QVERIFY(a->isWeekdayEnabled(1));
    // Valid day indexes run from 0 to 6; asking for 7 answers false instead of reading past the
    // flags.
    QVERIFY(!a->isWeekdayEnabled(7));

    const QSharedPointer<InteractiveCmd::SleepClockBase> b = InteractiveCmd::createDefaultSleepClock();
    QVERIFY(!InteractiveCmd::isSameSleepClock(*a, *b));
    InteractiveCmd::copySleepClock(*b, *a);
    QVERIFY(InteractiveCmd::isSameSleepClock(*a, *b));
    // Changing one day after the copy must make the clocks differ, so the comparison covers the
    // day flags and the two clocks do not share them.
    b->setWeekdayEnabled(6, true);
    QVERIFY(!InteractiveCmd::isSameSleepClock(*a, *b));
}

void tst_InteractiveCmdHandler::operationCodeAccess_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("subopt");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("writable");

    QTest::newRow("RESTful query") << 153 << 0 << true << false;
    QTest::newRow("RESTful set") << 153 << 1 << false << true;
    QTest::newRow("legacy device name query") << 58 << 0 << true << false;
    QTest::newRow("legacy device name set") << 58 << 1 << false << true;
    // Without a sub-operation (-1) it is undecided whether the code reads or writes, so both
    // answers are no.
    QTest::newRow("legacy option as a whole") << 58 << -1 << false << false;
    QTest::newRow("beyond the code range") << 640 << 0 << false << false;
}

void tst_InteractiveCmdHandler::operationCodeAccess()
{
    QFETCH(int, code);
    QFETCH(int, subopt);
    QFETCH(bool, readable);
    QFETCH(bool, writable);

    QCOMPARE(isReadableOperationCode(code, subopt), readable);
    QCOMPARE(isWritableOperationCode(code, subopt), writable);
}

void tst_InteractiveCmdHandler::signagePortPrefersTheFeatureList()
{
    DevDef::DEVICE_FEATURE_LIST features;
    // Starts as true so that the lookup in an empty list has to clear it; an index of -1 must be
    // handled the same way.
    bool found = true;
    QVERIFY(!featureListFlag(DevDef::FEATURE_ZELO_DS, features, &found));
    QVERIFY(!found);
    QVERIFY(!featureListFlag(-1, features, &found));

    features.setFeature(DevDef::FEATURE_ZELO_DS, true);
    QVERIFY(featureListFlag(DevDef::FEATURE_ZELO_DS, features, &found));
    QVERIFY(found);
    // The feature flag alone is enough for the port, even with an empty version string.
    QCOMPARE(signagePort(0, QString(), features), 20110);
    features.setFeature(DevDef::FEATURE_ZELO_DS, false);
    // An explicit false in the list wins over a version as high as 99.0.0, so no port (0) is
    // given.
    QCOMPARE(signagePort(0, QStringLiteral("99.0.0"), features), 0);

    DevDef::DEVICE_FEATURE_LIST appService;
    // The flag's index is looked up from option 659 rather than written out, so the test follows
    // the mapping if the list is rearranged.
    appService.setFeature(DevOptDef::featureListIndex(659), true);
    QCOMPARE(appServicePort(0, QString(), appService), 20194);
    QCOMPARE(appServicePort(0, QString(), {}), 0);
}

// A QCoreApplication is enough, as no widgets are used. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_InteractiveCmdHandler)
#include "tst_interactivecmdhandler.moc"
