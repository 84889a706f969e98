/*
 * Drives AnnouncementMenuButton as a user would and checks the index signals, the text and the
 * width that follow. Clicking the button opens the menu and comes back only after it has closed,
 * so what a test does inside the menu has to be queued with onOpenMenu before click() is called.
 * The lambda then picks an entry through entryWidget, and its click ends the menu. Signal spies
 * are created or cleared just before the step under test, because adding the first entry already
 * emits.
 */
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include "announcements/announcementmenubutton.h"

namespace {

// Runs fn on the chooser's menu once it is open, then lets the test go on.
void onOpenMenu(AnnouncementMenuButton *button, const std::function<void(QMenu *)> &fn)
{
    // The zero timer runs on the next event loop pass, which comes inside button.click(). With
    // button as the context object, the call is dropped if the button is destroyed first.
    QTimer::singleShot(0, button, [button, fn] {
        // A pass may come before the menu exists or is visible, so the wait queues itself again
        // until both hold.
        if (!button->menu || !button->menu->isVisible())
            return onOpenMenu(button, fn);
        fn(button->menu);
    });
}

// Null when the entry is no widget action or its widget is no push button; index must lie within
// the menu's actions.
QPushButton *entryWidget(QMenu *menu, int index)
{
    auto *action = qobject_cast<QWidgetAction *>(menu->actions().at(index));
    return action ? qobject_cast<QPushButton *>(action->defaultWidget()) : nullptr;
}

} // namespace

// The announcement chooser: the current entry, choosing by name among duplicates, the edit
// buttons, and the width that follows the names.
class tst_AnnouncementMenuButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstEntryBecomesCurrent()
    {
        AnnouncementMenuButton button;
        QCOMPARE(button.currentIndex(), -1);
        QSignalSpy changed(&button, &AnnouncementMenuButton::currentIndexChanged);
        button.addItem(QStringLiteral("A"), 1);
        button.addItem(QStringLiteral("B"), 2);
        // Two entries but one signal: "A" moves the index from -1 to 0, and "B" leaves it there.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 0);
        QCOMPARE(button.currentIndex(), 0);
        QCOMPARE(button.text(), QStringLiteral("A"));
        QCOMPARE(button.value(1).toInt(), 2);
    }

    void clearingTellsOnlyWhenSomethingWasCurrent()
    {
        AnnouncementMenuButton button;
        QSignalSpy changed(&button, &AnnouncementMenuButton::currentIndexChanged);
        button.clearItems();
        QVERIFY(changed.isEmpty());
        button.addItem(QStringLiteral("A"), 1);
        button.clearItems();
        // One signal is the 0 from addItem, the other the -1 from clearItems.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().first().toInt(), -1);
        QCOMPARE(button.count(), 0);
        // The text outlives the entries: the button still reads "A" with none left.
        QCOMPARE(button.text(), QStringLiteral("A"));
        button.clearItems();
        QCOMPARE(changed.size(), 2);
    }

    // With "A", "B", "A" and the first current, choosing "A" picks the other "A"; choosing the
    // current entry's name again when it is the only one emits nothing.
    void choosingANameTakesAnotherEntryOfIt()
    {
        AnnouncementMenuButton button;
        button.addItem(QStringLiteral("A"), 0);
        button.addItem(QStringLiteral("B"), 1);
        button.addItem(QStringLiteral("A"), 2);
        QSignalSpy changed(&button, &AnnouncementMenuButton::currentIndexChanged);
        button.show();
        // Menu entry 0 is the current "A" itself, yet the choice goes by name and lands on index
        // 2.
        onOpenMenu(&button, [](QMenu *menu) { entryWidget(menu, 0)->click(); });
        button.click();
        QCOMPARE(button.menu, nullptr);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(button.currentIndex(), 2);

        button.setCurrentIndex(1);
        // Drops what setCurrentIndex may have emitted, so only the menu choice counts below.
        changed.clear();
        onOpenMenu(&button, [](QMenu *menu) { entryWidget(menu, 1)->click(); });
        button.click();
        QVERIFY(changed.isEmpty());
        QCOMPARE(button.currentIndex(), 1);
        QCOMPARE(button.text(), QStringLiteral("B"));
    }

    void editButtonAsksForTheEditor()
    {
        AnnouncementMenuButton button;
        button.addItem(QStringLiteral("A"), 0);
        button.addItem(QStringLiteral("B"), 1);
        QSignalSpy edit(&button, &AnnouncementMenuButton::itemEditClicked);
        QSignalSpy changed(&button, &AnnouncementMenuButton::currentIndexChanged);
        button.show();
        onOpenMenu(&button, [](QMenu *menu) {
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(entryWidget(menu, 1)->whatsThis(), QStringLiteral("B"));
            // The edit button sits inside the entry's own button; clicking it must report index 1
            // without also choosing "B".
            entryWidget(menu, 1)->findChild<QPushButton *>(QStringLiteral("btnEdit"))->click();
        });
        button.click();
        QCOMPARE(button.menu, nullptr);
        QCOMPARE(edit.size(), 1);
        QCOMPARE(edit.first().first().toInt(), 1);
        QVERIFY(changed.isEmpty());
        QCOMPARE(button.currentIndex(), 0);

        // An unknown name still asks for the editor, with -1, the index of a new entry.
        button.editItem(QStringLiteral("missing"));
        QCOMPARE(edit.last().first().toInt(), -1);
    }

    void widthFollowsTheLongestName()
    {
        AnnouncementMenuButton button;
        button.addItem(QStringLiteral("A"), 0);
        const int narrow = button.width();
        button.addItem(QStringLiteral("A much longer announcement name"), 1);
        const int wide = button.width();
        QVERIFY(wide > narrow);
        QCOMPARE(wide, QFontMetrics(button.font()).horizontalAdvance(QStringLiteral("A much longer announcement name"))
                           + 26 + 8);
        // The width must also shrink again, so it cannot be a maximum kept from earlier entries.
        button.clearItems();
        button.addItem(QStringLiteral("A"), 0);
        QCOMPARE(button.width(), narrow);
    }
};

QTEST_MAIN(tst_AnnouncementMenuButton)
#include "tst_announcementmenubutton.moc"
