/*
 * Checks animated page changes in a stacked widget: which page a request lands on, from which side
 * it enters, and what state is left when the slide ends. Stack builds a shown widget with its
 * pages and puts one MoveRecorder on all of them, so positions passed during a slide can be
 * examined afterwards. slide() runs a table of requests through that set-up, comparing the start
 * signal, the finish signal and the recorded moves. Two further tests cover a second request
 * during a slide and destruction in the middle of one.
 */
#include "widgets/slidingstackedwidget.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// Records where a page was moved to while it was visible.
class MoveRecorder final : public QObject
{
public:
    QList<QPoint> moves;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because the filter is only installed on pages, which are widgets. Moves
        // of all pages go into one list without a note of which page moved.
        if (event->type() == QEvent::Move)
            moves.append(static_cast<QWidget *>(watched)->pos());
        return QObject::eventFilter(watched, event);
    }
};

// A shown stack of pages at a fixed size, sliding in 1 ms.
struct Stack
{
    explicit Stack(int pages)
    {
        stack.setSpeed(1);
        for (int i = 0; i < pages; ++i) {
            auto *page = new QWidget;
            page->installEventFilter(&recorder);
            stack.addWidget(page);
        }
        stack.resize(kWidth, kHeight);
        stack.show();
    }

    // Declared before the stack and so destroyed after it: the filter is still there while the
    // stack deletes its pages.
    MoveRecorder recorder;
    SlidingStackedWidget stack;
};

} // namespace

class tst_SlidingStackedWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which page a request reaches and from which side it enters. incomingStart is where the new
    // page starts; the old page leaves by the same distance the other way.
    void slide_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("idx");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected"); // -1: nothing happens
        QTest::addColumn<QPoint>("incomingStart");

        const int automatic = SlidingStackedWidget::Automatic;
        // Entry positions are one full width or height away from the resting place (0, 0), for
        // example (200, 0) for right and (0, -100) for above.
        const QPoint right(kWidth, 0), left(-kWidth, 0), above(0, -kHeight), below(0, kHeight);

        QTest::newRow("forward enters from the right") << 3 << false << false << 0 << "idx" << 2 << automatic << 2 << right;
        QTest::newRow("backward enters from the left") << 3 << false << false << 2 << "idx" << 0 << automatic << 0 << left;
        // Page 0 lies before page 1, yet the side is right: the requested index 3 is above the
        // current one, and that decides, not the page reached. Going round works here with wrap
        // off.
        QTest::newRow("the page count goes round to page 0 from the right")
            << 3 << false << false << 1 << "idx" << 3 << automatic << 0 << right;
        QTest::newRow("-1 goes round to the last page from the left")
            << 3 << false << false << 1 << "idx" << -1 << automatic << 2 << left;
        // -4 plus two rounds of three pages is 2.
        QTest::newRow("far below 0 still lands on a page") << 3 << false << false << 0 << "idx" << -4 << automatic << 2 << left;
        // Vertical mode is off, so the direction given overrides the mode as well as the index
        // order.
        QTest::newRow("an explicit direction is kept")
            << 3 << false << false << 0 << "idx" << 1 << int(SlidingStackedWidget::BottomToTop) << 1 << below;
        QTest::newRow("vertical forward enters from above") << 3 << true << false << 0 << "idx" << 1 << automatic << 1 << above;
        QTest::newRow("vertical backward enters from below") << 3 << true << false << 2 << "idx" << 1 << automatic << 1 << below;
        QTest::newRow("vertical page count goes round from above")
            << 3 << true << false << 2 << "idx" << 3 << automatic << 0 << above;
        QTest::newRow("vertical -1 goes round from below") << 3 << true << false << 0 << "idx" << -1 << automatic << 2 << below;
        QTest::newRow("the current page does nothing") << 3 << false << false << 1 << "idx" << 1 << automatic << -1 << QPoint();
        QTest::newRow("no pages: nothing") << 0 << false << false << 0 << "idx" << 0 << automatic << -1 << QPoint();
        // For next and prev the idx column is not used; 0 just fills it.
        QTest::newRow("next in the middle") << 3 << false << false << 1 << "next" << 0 << automatic << 2 << right;
        QTest::newRow("next on the last page without wrap") << 3 << false << false << 2 << "next" << 0 << automatic << -1 << QPoint();
        QTest::newRow("next on the last page with wrap goes to page 0")
            << 3 << false << true << 2 << "next" << 0 << automatic << 0 << right;
        QTest::newRow("prev on page 0 without wrap") << 3 << false << false << 0 << "prev" << 0 << automatic << -1 << QPoint();
        QTest::newRow("prev on page 0 with wrap goes to the last page")
            << 3 << false << true << 0 << "prev" << 0 << automatic << 2 << left;
    }

    void slide()
    {
        QFETCH(int, pages);
        QFETCH(bool, vertical);
        QFETCH(bool, wrap);
        QFETCH(int, start);
        QFETCH(QString, call);
        QFETCH(int, idx);
        QFETCH(int, direction);
        QFETCH(int, expected);
        QFETCH(QPoint, incomingStart);

        Stack s(pages);
        SlidingStackedWidget &stack = s.stack;
        stack.setCurrentIndex(start);
        stack.setVerticalMode(vertical);
        stack.setWrap(wrap);
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        // Drops moves from building and laying out the pages, so only those of the slide are left
        // to check.
        s.recorder.moves.clear();

        QPoint startSeen;
        // The new page's position has to be read while the signal is being emitted, since the
        // animation changes it later.
        connect(&stack, &SlidingStackedWidget::animationStart, &stack,
                [&](int, int next) { startSeen = stack.widget(next)->pos(); });
        QSignalSpy started(&stack, &SlidingStackedWidget::animationStart);
        QSignalSpy finished(&stack, &SlidingStackedWidget::animationFinished);

        if (call == QLatin1String("next"))
            stack.slideInNext();
        else if (call == QLatin1String("prev"))
            stack.slideInPrev();
        else
            stack.slideInIdx(idx, SlidingStackedWidget::t_direction(direction));

        if (expected < 0) {
            QCoreApplication::processEvents();
            QCOMPARE(started.count(), 0);
            QCOMPARE(finished.count(), 0);
            QCOMPARE(stack.currentIndex(), pages ? start : -1);
            return;
        }

        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), start);
        QCOMPARE(started.at(0).at(1).toInt(), expected);
        QCOMPARE(startSeen, incomingStart);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.at(0).at(0).toInt(), expected);
        QCOMPARE(stack.currentIndex(), expected);

        // The old page slid out by the same distance the new one came in, then went back home.
        QWidget *outgoing = stack.widget(start);
        // A page entering from (200, 0) needs (-200, 0) in the list. The entering page is expected
        // between (200, 0) and (0, 0), so that entry stands for the leaving one.
        QVERIFY(s.recorder.moves.contains(-incomingStart));
        QVERIFY(outgoing->isHidden());
        QCOMPARE(outgoing->pos(), QPoint(0, 0));
        QCOMPARE(stack.widget(expected)->pos(), QPoint(0, 0));
        QVERIFY(stack.widget(expected)->isVisible());
    }

    // A request during a slide is lost, not queued; after the slide the next one works.
    void secondSlideDuringOneIsDropped()
    {
        Stack s(3);
        s.stack.setSpeed(100);
        QVERIFY(QTest::qWaitForWindowExposed(&s.stack));
        QSignalSpy started(&s.stack, &SlidingStackedWidget::animationStart);
        QSignalSpy finished(&s.stack, &SlidingStackedWidget::animationFinished);

        // No events are handled between the two calls, so the first slide is still running at the
        // second.
        s.stack.slideInIdx(1);
        s.stack.slideInIdx(2);
        QCOMPARE(started.count(), 1);
        QVERIFY(finished.wait(2000));
        QCOMPARE(s.stack.currentIndex(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);

        s.stack.slideInIdx(2);
        QCOMPARE(started.count(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 2000);
        QCOMPARE(s.stack.currentIndex(), 2);
    }

    // Closing a page stack in the middle of a slide must not touch its destroyed pages.
    void destroyedDuringSlide()
    {
        auto *s = new Stack(2);
        // Ten seconds, so the slide cannot be over when the stack is deleted.
        s->stack.setSpeed(10000);
        // QPointer turns null when its page is destroyed, which shows below that the delete took
        // the page along.
        QPointer<QWidget> page = s->stack.widget(1);
        s->stack.slideInIdx(1);
        delete s;
        QVERIFY(page.isNull());
        // An event left behind by the slide would be handled here, after its pages are gone.
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(tst_SlidingStackedWidget)
#include "tst_slidingstackedwidget.moc"
