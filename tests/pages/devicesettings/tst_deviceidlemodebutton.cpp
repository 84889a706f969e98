/*
 * Checks how a sleep clock travels between a drop-down button, the editor in its menu and a change
 * callback. Two tests call the menu layout's setupMenu on a local QMenu, so no popup has to run; a
 * third clicks the button and edits from a timer while the menu is open; the last copies clocks
 * without a menu. The button keeps one clock object and setClock writes values into it, which lets
 * the layout go on using the same pointer.
 */
#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include "pages/devicesettings/deviceidlemode.h"
#include "pages/devicesettings/deviceidlemodeaction.h"
#include "pages/devicesettings/deviceidlemodebutton.h"
#include "pages/devicesettings/deviceidlemodemenulayout.h"

namespace {

using pClock = QSharedPointer<InteractiveCmd::SleepClockBase>;

// Sunday comes first, matching the weekday lists: index 0 is Sunday and index 6 is Saturday.
const char *const DayBoxes[] = {"cbSleepTimerSun", "cbSleepTimerMon", "cbSleepTimerTue", "cbSleepTimerWed",
                                "cbSleepTimerThu", "cbSleepTimerFri", "cbSleepTimerSat"};

// Takes seven flags, Sunday first; the id and the enabled state stay as createDefaultSleepClock
// leaves them.
pClock makeClock(const QList<bool> &days, QTime on, QTime off)
{
    pClock clock = InteractiveCmd::createDefaultSleepClock();
    clock->setWeekdayEnabledVal(days);
    clock->setStartTime(on);
    clock->setEndTime(off);
    return clock;
}

// The editor of the menu's only action.
deviceidlemode *editorOf(const QMenu &menu)
{
    const QList<QAction *> actions = menu.actions();
    // An empty menu or one with extra actions gives null, so the caller's QVERIFY also checks that
    // exactly one action was added.
    if (actions.size() != 1)
        return nullptr;
    auto *action = qobject_cast<DeviceIdleModeAction *>(actions.first());
    return action ? action->editor() : nullptr;
}

// Reads the check boxes, not the editor's clock, so a comparison covers what the user would see.
// Each box must exist, since the lookup is dereferenced directly.
QList<bool> shownDays(deviceidlemode *editor)
{
    QList<bool> days;
    for (const char *name : DayBoxes)
        days.append(editor->findChild<QCheckBox *>(QString::fromLatin1(name))->isChecked());
    return days;
}

QTime shownTime(deviceidlemode *editor, const char *name)
{
    return editor->findChild<QTimeEdit *>(QString::fromLatin1(name))->time();
}

// The static function receives the record back through the context pointer registered with it. A
// null clock leaves an empty list, which can't equal a seven-day one.
struct ChangeRecord
{
    int calls = 0;
    QList<bool> days;
    static void changed(void *context, const pClock &clock)
    {
        auto *record = static_cast<ChangeRecord *>(context);
        ++record->calls;
        record->days = clock ? clock->weekdayEnabledVal() : QList<bool>();
    }
};

// Monday and Friday only, not the range between them: indexes 1 and 5 are set.
const QList<bool> MonFri{false, true, false, false, false, true, false};
const QList<bool> TueOnly{false, false, true, false, false, false, false};

} // namespace

// The sleep-timer drop-down: its menu layout, the editor it builds on every opening, and the
// button that reports the edited clock when the drop-down closes.
class tst_DeviceIdleModeButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOpeningBuildsAFreshEditorOfTheClockNow();
    void emptyClockStillAddsTheEditor();
    void dropDownEditsTheButtonsClockAndReportsOnClose();
    void setClockAndCopyClockToCopyValues();
};

void tst_DeviceIdleModeButton::everyOpeningBuildsAFreshEditorOfTheClockNow()
{
    DeviceIdleModeButton button;
    auto *layout = dynamic_cast<DeviceIdleModeMenuLayout *>(button.layout);
    QVERIFY(layout);
    // Compares pointers: the layout shares the button's clock object, so the setClock calls below
    // reach it without a new layout.
    QCOMPARE(layout->clock, button.clock());
    button.setClock(makeClock(MonFri, QTime(8, 0), QTime(17, 30)));

    QMenu first;
    layout->setupMenu(&first);
    deviceidlemode *firstEditor = editorOf(first);
    QVERIFY(firstEditor);
    QCOMPARE(shownDays(firstEditor), MonFri);
    QCOMPARE(shownTime(firstEditor, "teSleepTimerTurnOn"), QTime(8, 0));
    QCOMPARE(shownTime(firstEditor, "teSleepTimerTurnOff"), QTime(17, 30));
    QVERIFY(!first.actions().first()->isIconVisibleInMenu());
    QCOMPARE(button.attachedMenu(), &first);

    // The device reports a new clock: the button's clock changes in place, the next opening
    // shows it in an editor of its own.
    button.setClock(makeClock(TueOnly, QTime(9, 15), QTime(10, 0)));
    // The first menu is still alive here, so its editor's address can't be reused and the pointer
    // comparison below is meaningful.
    QMenu second;
    layout->setupMenu(&second);
    deviceidlemode *secondEditor = editorOf(second);
    QVERIFY(secondEditor);
    QVERIFY(secondEditor != firstEditor);
    QCOMPARE(shownDays(secondEditor), TueOnly);
    QCOMPARE(shownTime(secondEditor, "teSleepTimerTurnOn"), QTime(9, 15));
    QCOMPARE(button.attachedMenu(), &second);
}

void tst_DeviceIdleModeButton::emptyClockStillAddsTheEditor()
{
    DeviceIdleModeMenuLayout layout(nullptr);
    QMenu menu;
    // Expected messages must be registered before the call that prints them; QTest fails the test
    // if one never arrives.
    QTest::ignoreMessage(QtDebugMsg, "DeviceIdleModeMenuLayout clock is null true");
    QTest::ignoreMessage(QtDebugMsg, "deviceidlemode::init clock is null true");
    layout.setupMenu(&menu);
    deviceidlemode *editor = editorOf(menu);
    QVERIFY(editor);
    QVERIFY(!editor->clock());
    // Edits of an editor without a clock go nowhere, and no callback is set to hear of them.
    editor->findChild<QCheckBox *>(QStringLiteral("cbSleepTimerSun"))->click();
}

void tst_DeviceIdleModeButton::dropDownEditsTheButtonsClockAndReportsOnClose()
{
    DeviceIdleModeButton button;
    button.setClock(makeClock(MonFri, QTime(8, 0), QTime(17, 30)));
    ChangeRecord record;
    button.setChangeCallback({&ChangeRecord::changed, &record});
    button.show();

    bool sawEditor = false;
    // Queued before the click because click() doesn't return until the menu closes; the menu's own
    // event loop runs this.
    QTimer::singleShot(0, &button, [&] {
        QMenu *menu = button.menu;
        deviceidlemode *editor = menu ? editorOf(*menu) : nullptr;
        sawEditor = editor != nullptr;
        if (editor) {
            editor->findChild<QCheckBox *>(QStringLiteral("cbSleepTimerWed"))->click();
            editor->findChild<QTimeEdit *>(QStringLiteral("teSleepTimerTurnOff"))->setTime(QTime(18, 45));
        }
        button.closeMenu();
    });
    // A menu left open would hang the test: close it after a bounded wait.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &button, &ListMenuButton::closeMenu);
    guard.start(5000);
    button.click();

    QVERIFY(sawEditor);
    QVERIFY(!button.menu);
    // Two edits, the day and the end time, yield one report, made on closing.
    QCOMPARE(record.calls, 1);
    // Monday and Friday plus the clicked Wednesday, index 3.
    const QList<bool> edited{false, true, false, true, false, true, false};
    QCOMPARE(record.days, edited);
    QCOMPARE(button.clock()->weekdayEnabledVal(), edited);
    QCOMPARE(button.clock()->endTime(), QTime(18, 45));
}

void tst_DeviceIdleModeButton::setClockAndCopyClockToCopyValues()
{
    DeviceIdleModeButton button;
    const pClock own = button.clock();
    const pClock reported = makeClock(TueOnly, QTime(7, 5), QTime(22, 0));
    reported->setId(3);
    reported->setEnabled(true);
    button.setClock(reported);
    // Still the same object after setClock; only its values changed.
    QCOMPARE(button.clock(), own);
    QVERIFY(InteractiveCmd::isSameSleepClock(*own, *reported));
    // A null clock is ignored and the earlier values stay.
    button.setClock(nullptr);
    QVERIFY(InteractiveCmd::isSameSleepClock(*own, *reported));

    const pClock target = InteractiveCmd::createDefaultSleepClock();
    button.copyClockTo(target);
    QVERIFY(InteractiveCmd::isSameSleepClock(*target, *reported));
}

QTEST_MAIN(tst_DeviceIdleModeButton)
#include "tst_deviceidlemodebutton.moc"
