/*
 * Drives the group options button through its real drop-down and checks what it shows and what it
 * reports. PageState plays the page: its static answer function supplies the counts, sort and mode
 * the menu asks for, and listen records the button's signals in one list, so the order across
 * different signals can be compared. Each test sets up the state, hands it to the button with
 * setMenuLayout, then acts on the items inside whileMenuOpen. The state is declared before the
 * button in each test, because the button's connections and query hold plain pointers to it.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/messages.h"
#include "pages/devicemanager/groupactionsbutton.h"
#include "support/menubuttondriver.h"

namespace {

// The page's side of the menu: what it answers and what it heard, in order.
struct PageState
{
    int multi = 0;
    int sortId = 2;
    int visible = 4;
    int hidden = 0;
    QStringList heard;

    // Static so that it can be passed as a plain function beside its context pointer; the context
    // must be a PageState. It reads the fields at call time, so a change made during a test shows
    // in the next answer. An unknown code gets 0.
    static int answer(void *context, int code)
    {
        const auto *state = static_cast<PageState *>(context);
        switch (code) {
        case 0: return state->multi;
        case 1: return state->sortId;
        case 2: return state->visible;
        case 3: return state->hidden;
        default: return 0;
        }
    }

    void listen(GroupActionsButton &button)
    {
        QObject::connect(&button, &GroupActionsButton::sortTypeChanged, &button, [this](int id) {
            // Writing the sort back makes the page answer with the new one from here on, as
            // sortChoices needs for its repeated choice. The mode signal below is only recorded;
            // multi keeps its value.
            sortId = id;
            heard << QStringLiteral("sort %1").arg(id);
        });
        QObject::connect(&button, &GroupActionsButton::multipleSelectionModeChanged, &button,
                         [this](bool on) { heard << QStringLiteral("multi %1").arg(on ? 1 : 0); });
        QObject::connect(&button, &GroupActionsButton::onItemSelected, &button, [this](const QString &text) { heard << text; });
    }
};

QString cancelAllHidden()
{
    return Messages::getInstance()->get(177);
}

} // namespace

// The group list's options button and its drop-down: the state it opens with, the order of what a
// choice reports, and which choices keep the drop-down open.
class tst_GroupActionsButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two rules give the disabled ids: no visible group disables 2 to 8, no hidden group disables
    // 9. With 0 visible and 3 hidden only 2 to 8 are off; with both at 0, 2 to 9 are. The count is
    // appended to the last text only when it is above 0.
    void opensWithThePageState_data()
    {
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("multi");
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<QString>("lastText");

        QTest::newRow("groups shown, none hidden") << 4 << 0 << 0 << QList<int>{9} << cancelAllHidden();
        QTest::newRow("three hidden, multi-selection on") << 2 << 3 << 1 << QList<int>{} << cancelAllHidden() + " (3)";
        QTest::newRow("every group hidden") << 0 << 3 << 0 << QList<int>{2, 3, 4, 5, 6, 7, 8} << cancelAllHidden() + " (3)";
        QTest::newRow("no group at all") << 0 << 0 << 0 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9} << cancelAllHidden();
    }
    void opensWithThePageState()
    {
        QFETCH(int, visible);
        QFETCH(int, hidden);
        QFETCH(int, multi);
        QFETCH(QList<int>, disabled);
        QFETCH(QString, lastText);
        PageState state;
        state.visible = visible;
        state.hidden = hidden;
        state.multi = multi;
        // Differs from the 2 given to setMenuLayout, so the checked item reveals which of the two
        // the menu used.
        state.sortId = 7;
        GroupActionsButton button;
        button.resize(120, 24);
        button.setMenuLayout(false, 2, {&PageState::answer, &state});
        // Its left edge 18 pixels left of the button's right edge, just below it.
        QCOMPARE(button.menuPosition(), QPoint(102, 24));

        // A failing check inside the lambda returns from the lambda alone. The flag, set as its
        // last step, shows that the menu opened and every check in it was reached.
        bool seen = false;
        whileMenuOpen(button, [&](QMenu *menu) {
            auto *dropDown = menuPanel<GroupActionsMenu>(menu);
            QVERIFY(dropDown);
            QCOMPARE(dropDown->size(), QSize(GroupActionsMenu::Width, GroupActionsMenu::Height));
            for (int id = 0; id <= 9; ++id)
                QVERIFY2(dropDown->itemButton(id)->isEnabled() != disabled.contains(id), qPrintable(QString::number(id)));
            QCOMPARE(dropDown->itemButton(9)->text(), lastText);
            QCOMPARE(dropDown->itemButton(1)->isChecked(), multi != 0);
            // The sort in force comes from the page, not from the layout's creation.
            QVERIFY(dropDown->itemButton(7)->isChecked());
            QVERIFY(!dropDown->itemButton(2)->isChecked());
            seen = true;
        });
        QVERIFY(seen);
        QVERIFY(!button.menu);
    }

    // Sorts keep the drop-down open; the name sort flips direction on each click; a change is
    // reported before the item; the sort in force again reports only the item.
    void sortChoices()
    {
        PageState state;
        GroupActionsButton button;
        button.setMenuLayout(false, 2, {&PageState::answer, &state});
        state.listen(button);

        bool openAfterSorts = false;
        QString arrowWhileChecked;
        whileMenuOpen(button, [&](QMenu *menu) {
            QPushButton *byName = menuPanel<GroupActionsMenu>(menu)->itemButton(GroupActionsMenu::e_SortByName);
            byName->click();
            // Read straight after the click, before the wait below runs the event loop and before
            // the second click flips the direction.
            arrowWhileChecked = byName->styleSheet();
            // The waits count entries: a changed sort adds two, the sort and the item, so 2, 4 and
            // 6; repeating the sort in force adds only the item, giving 7.
            QTRY_COMPARE_WITH_TIMEOUT(state.heard.size(), 2, 2000);
            byName->click();
            QTRY_COMPARE_WITH_TIMEOUT(state.heard.size(), 4, 2000);
            QVERIFY(!byName->isChecked());
            menuPanel<GroupActionsMenu>(menu)->itemButton(GroupActionsMenu::e_SortByDatabase)->click();
            QTRY_COMPARE_WITH_TIMEOUT(state.heard.size(), 6, 2000);
            menuPanel<GroupActionsMenu>(menu)->itemButton(GroupActionsMenu::e_SortByDatabase)->click();
            QTRY_COMPARE_WITH_TIMEOUT(state.heard.size(), 7, 2000);
            openAfterSorts = button.menu && menu->isVisible();
        });
        QVERIFY(openAfterSorts);
        QVERIFY(arrowWhileChecked.contains(QLatin1String("arrow_up2.png")));
        QCOMPARE(state.heard, (QStringList{"sort 3", "GroupActionsMenu::SortByName", "sort 4", "GroupActionsMenu::SortByNameReverse",
                                           "sort 2", "GroupActionsMenu::SortByDatabase", "GroupActionsMenu::SortByDatabase"}));
        QCOMPARE(button.sortType(), 2);
    }

    // Every other choice closes the drop-down and is reported after that.
    void closingChoices_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("pageMulti");
        QTest::addColumn<QStringList>("heard");

        QTest::newRow("add a group") << 0 << 0 << QStringList{"GroupActionsMenu::GroupAdd"};
        // The reported mode is the opposite of the page's: 0 gives "multi 1", and 1 gives "multi
        // 0" in the next row.
        QTest::newRow("multi-selection turned on") << 1 << 0
                                                   << QStringList{"multi 1", "GroupActionsMenu::MultiSelection"};
        QTest::newRow("multi-selection turned off") << 1 << 1
                                                    << QStringList{"multi 0", "GroupActionsMenu::MultiSelection"};
        QTest::newRow("edit view") << 8 << 0 << QStringList{"GroupActionsMenu::GroupViewEdit"};
        QTest::newRow("cancel all hidden") << 9 << 0 << QStringList{"GroupActionsMenu::GroupViewCancelAllHidden"};
    }
    void closingChoices()
    {
        QFETCH(int, id);
        QFETCH(int, pageMulti);
        QFETCH(QStringList, heard);
        PageState state;
        state.multi = pageMulti;
        // Keeps item 9 enabled for the last row, since a click on a disabled button does nothing.
        state.hidden = 2;
        GroupActionsButton button;
        button.setMenuLayout(false, 2, {&PageState::answer, &state});
        state.listen(button);

        whileMenuOpen(button, [&](QMenu *menu) { menuPanel<GroupActionsMenu>(menu)->itemButton(id)->click(); });
        QVERIFY(!button.menu);
        // Waits because the reports may arrive only after the menu has closed.
        QTRY_COMPARE_WITH_TIMEOUT(state.heard, heard, 2000);
    }

    // Without a state query: the layout's sort, nothing disabled, and no mode change reported.
    void withoutStateQuery()
    {
        // Only listens here; it is not handed to the button as a query, so its field values have
        // no effect on the menu.
        PageState heardOnly;
        GroupActionsButton button;
        button.setMenuLayout(true, 5, {});
        heardOnly.listen(button);
        whileMenuOpen(button, [&](QMenu *menu) {
            auto *dropDown = menuPanel<GroupActionsMenu>(menu);
            QVERIFY(dropDown->itemButton(GroupActionsMenu::e_SortByTotalDesc)->isChecked());
            QVERIFY(dropDown->itemButton(9)->isEnabled());
            QVERIFY(!dropDown->itemButton(1)->isChecked());
            dropDown->itemButton(1)->click();
        });
        QTRY_COMPARE_WITH_TIMEOUT(heardOnly.heard, QStringList{"GroupActionsMenu::MultiSelection"}, 2000);
    }
};

QTEST_MAIN(tst_GroupActionsButton)
#include "tst_groupactionsbutton.moc"
