/*
 * Checks a button that lets several groups be ticked in its menu and sums them up in its caption.
 * setGroups() supplies the names and the selection, popupmenu() shows them as check boxes, and
 * hiding the menu carries the ticks back into selectedGroups, fullText and the delegate. The full
 * caption is kept in fullText, while text() may hold a shortened one, so the tests compare both.
 * Work on an open menu is done in a probe's callback, which runs before popupmenu() returns.
 */
#include "support/menuprobe.h"

#include "core/messages.h"
#include "widgets/multigroupbutton.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidgetAction>

namespace {

// Writes into a list owned by the test, so the calls can be read without keeping hold of the
// delegate.
class RecordingDelegate final : public MultiGroupButton::SelectionDelegate
{
public:
    explicit RecordingDelegate(QList<QStringList> *calls)
        : calls(calls)
    {
    }
    void groupsSelected(const QStringList &names) override { calls->append(names); }
    QList<QStringList> *calls;
};

// An entry that is not a check box gives a null pointer instead of being skipped, so indexes match
// the menu's positions and callers test for null before use.
QList<QCheckBox *> boxes(const QMenu *menu)
{
    QList<QCheckBox *> result;
    for (QAction *action : menu->actions()) {
        auto *widgetAction = qobject_cast<QWidgetAction *>(action);
        result.append(widgetAction ? qobject_cast<QCheckBox *>(widgetAction->defaultWidget()) : nullptr);
    }
    return result;
}

const QStringList kGroups{QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Lab")};

} // namespace

class tst_MultiGroupButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caption_data()
    {
        // Taken from the message table, so the expected captions follow its wording.
        const QString clickToEdit = Messages::getInstance()->get(85);
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none ticked") << QStringList() << QStringLiteral("(0) ") + clickToEdit;
        QTest::newRow("one names it") << QStringList{QStringLiteral("Hall")} << QStringLiteral("Hall");
        QTest::newRow("three count") << kGroups << QStringLiteral("(3) ") + clickToEdit;
    }
    void caption()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, caption);
        MultiGroupButton button;
        // Wide enough for the captions used here; a narrower button would shorten text() and the
        // comparison with the full caption would fail.
        button.resize(400, 30);
        button.setGroups(kGroups, selected);
        QCOMPARE(button.fullText, caption);
        QCOMPARE(button.text(), caption);
        QCOMPARE(button.selectedGroups, selected);
    }

    // A caption wider than the button is shown cut with an ellipsis, in full again once wide.
    void narrowButtonElidesCaption()
    {
        MultiGroupButton button;
        button.resize(400, 30);
        button.show(); // resize events reach shown widgets only
        const QString longName = QStringLiteral("A group with a very long name indeed");
        button.setGroups({longName}, {longName});
        QCOMPARE(button.text(), longName);

        // Shrinking must leave fullText alone, as it is the source from which the caption is
        // restored at 400 again.
        button.resize(60, 30);
        QCOMPARE(button.fullText, longName);
        QVERIFY(button.text() != longName);
        QVERIFY(button.text().endsWith(QChar(0x2026)));
        QVERIFY(button.fontMetrics().horizontalAdvance(button.text()) <= 60);

        button.resize(400, 30);
        QCOMPARE(button.text(), longName);
    }

    // The menu shows a check box per group, ticked as selected; the ticks made are read back
    // when the menu hides (delegate, caption, selection) and shown again at the next opening.
    void ticksAreReadBackOnHide()
    {
        MultiGroupButton button;
        button.resize(400, 30);
        QList<QStringList> calls;
        button.selectionDelegate = new RecordingDelegate(&calls);
        button.setGroups(kGroups, {QStringLiteral("Lobby")});

        MenuProbe first([&](QMenu *menu) {
            QVERIFY(menu);
            QVERIFY(menu->minimumWidth() >= 200);
            const QList<QCheckBox *> checks = boxes(menu);
            QCOMPARE(checks.size(), 3);
            QVERIFY(checks.at(0) && checks.at(1) && checks.at(2));
            QCOMPARE(checks.at(0)->text(), QStringLiteral("Lobby"));
            QVERIFY(checks.at(0)->isChecked());
            QVERIFY(!checks.at(1)->isChecked());
            // Lobby is ticked already, so clicking Hall and Lab makes all three ticked.
            checks.at(1)->click();
            checks.at(2)->click();
        });
        button.popupmenu();

        const QStringList ticked{QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Lab")};
        // Two clicks give one call: the delegate hears the final selection, in the order of the
        // groups, and not each tick.
        QCOMPARE(calls, QList<QStringList>{ticked});
        QCOMPARE(button.selectedGroups, ticked);
        QCOMPARE(button.fullText, QStringLiteral("(3) ") + Messages::getInstance()->get(85));

        MenuProbe second([&](QMenu *menu) {
            QVERIFY(menu);
            const QList<QCheckBox *> checks = boxes(menu);
            QCOMPARE(checks.size(), 3);
            // Hall was ticked by hand in the first menu, so a tick here shows that the new menu is
            // built from the selection read back.
            QVERIFY(checks.at(1)->isChecked());
            // Clicking a ticked box clears it, which leaves Hall and Lab.
            checks.at(0)->click();
        });
        button.popupmenu();
        QCOMPARE(button.selectedGroups, (QStringList{QStringLiteral("Hall"), QStringLiteral("Lab")}));
    }

    // New groups installed while the menu is open: ticking the old menu's boxes afterwards
    // must not write into the layout that is gone.
    void newGroupsWhileOpen()
    {
        MultiGroupButton button;
        button.setGroups(kGroups, {});
        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(menu);
            button.setGroups({QStringLiteral("Other")}, {});
            // The box belongs to the menu built from kGroups, whose layout setGroups() has just
            // replaced. No value is compared afterwards; the test passes by getting through this
            // click and the hiding of the menu.
            boxes(menu).at(0)->click();
        });
        button.popupmenu();
        QVERIFY(probe.inspected);
    }
};

QTEST_MAIN(tst_MultiGroupButton)
#include "tst_multigroupbutton.moc"
