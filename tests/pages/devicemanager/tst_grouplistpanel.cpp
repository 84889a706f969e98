/*
 * Drives a real device manager page over a rewritten database file and checks what its group list
 * shows, selects and stores. Before each test and each data row, init() builds a new page over the
 * same five groups and six devices; tests then write settings or click entries and compare layout,
 * selection and stored strings. The list fills over several ticks, so a check after a reset waits
 * for the fill first. Two tests go further: one replaces the fleet with simulated devices, the
 * other runs its own page against a simulated backend.
 */
#include <QLayout>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/messages.h"
#include "core/mysetting.h"
#include "devicemanager/savedataresulttext.h"
#include "devicemanager/support/backendmanagerfixture.h"
#include "mainwindow/support/fakeprompter.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupitemui.h"
#include "peers/device/simulateddevice.h"
#include "support/pagefixture.h"

namespace {

using Info = Device::DeviceInfo;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Five groups in database order, with member counts 4, 3, 1, 0 and 2, names that a code-point
// order and a collation order differently, devices in several groups at once, one device in
// none (and in the hub). Nothing answers at these addresses.
const QStringList Groups = {"Lab", "hall", "Attic", "basement", "Court"};
// The fourth field joins group names with " | ", which is where the member counts come from: Court
// is named by ZB-2 and ZB-4 and so has 2. ZB-6 names no group but sits in the hub Stage. Many
// expected values below are worked out from this table, so a change here reaches most tests.
const QList<StoredDevice> Fleet = {
    {QStringLiteral("127.0.54.11"), QStringLiteral("ZB-1"), QStringLiteral("one"), QStringLiteral("Lab | hall"), {}, {}},
    {QStringLiteral("127.0.54.12"), QStringLiteral("ZB-2"), QStringLiteral("two"), QStringLiteral("Lab | hall | Court"), {}, {}},
    {QStringLiteral("127.0.54.13"), QStringLiteral("ZB-3"), QStringLiteral("three"), QStringLiteral("Lab"), {}, {}},
    {QStringLiteral("127.0.54.14"), QStringLiteral("ZB-4"), QStringLiteral("four"), QStringLiteral("Lab | Court"), {}, {}},
    {QStringLiteral("127.0.54.15"), QStringLiteral("ZB-5"), QStringLiteral("five"), QStringLiteral("hall | Attic"), {}, {}},
    {QStringLiteral("127.0.54.16"), QStringLiteral("ZB-6"), QStringLiteral("six"), {}, QStringLiteral("Stage"), {}},
};

// Supplies no sub pages: creation yields nullptr and preparation reports false, so the tests run
// on the page alone.
class NoSubPages final : public DMSubPageProvider
{
public:
    QWidget *createSubPage(int, QWidget *) override { return nullptr; }
    bool prepareSubPage(int, QWidget *, Device *) override { return false; }
};

// Keeps the order of the list it is given, which lets callers compare the sort order itself.
QStringList namesOf(const QList<GroupItemUI *> &items)
{
    QStringList names;
    for (const GroupItemUI *item : items)
        names.append(item->name());
    return names;
}

} // namespace

// The group list of the device manager page over the real chain and a database file: order,
// hiding, the fill of its layout, the selection and its stored view state, the counts against
// simulated devices, the hub list, and the texts of its entries and save results.
class tst_GroupListPanel : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    // The suite set-up and each page receive pointers to the provider and the prompter, so both
    // are members that outlast a single test.
    NoSubPages _provider;
    FakePrompter _prompter;
    // Peers belong to the test that starts them; cleanup() clears them once the page is closed.
    std::vector<std::unique_ptr<SimulatedDevice>> _peers;

    // reopen() replaces the page, so neither this pointer nor an entry taken from it may be kept
    // across that call.
    DM *dm() const { return _page.dm.get(); }

    // The last argument chooses between the local settings (false) and the backend's own (true).
    // Writing here does not touch the list already on screen; the tests follow it with
    // ui_resetUI() or reopen().
    static void store(int key, const QString &value) { MySetting::saveGroupListSettings(key, value, false); }
    static QString stored(int key) { return MySetting::loadGroupListSettings(key, false); }

    // The page anew over the fleet, with the view state the settings hold now.
    bool reopen(const QList<StoredDevice> &fleet, int rows)
    {
        // The old page goes before the database is written, so it is not working on the file while
        // that is replaced. The rows argument is the number of devices the new page is expected to
        // list, which depends on the selection it restores: 6 for All Devices, 4 for Lab with
        // Court.
        _page.dm.reset();
        if (!PageFixture::writeDatabase(Groups, {QStringLiteral("Stage")}, fleet) || !_page.open(rows))
            return false;
        // The prompter is set per page, so each new one needs it again.
        dm()->setPrompter(&_prompter);
        return waitForFill();
    }
    // Entries are placed tick by tick, so looking at the layout straight after a reset could catch
    // it half filled.
    bool waitForFill() const { return _page.waitForGroupFill(); }
    // The list layout from the top: "gap" for a drop gap, "end" for the closing gap, the names of
    // the entries that show.
    QStringList layoutOrder() const
    {
        // Gaps are listed whether or not they show, so the gap of a hidden entry has to be absent
        // from the layout for the expected lists to match. A layout item without a widget gives a
        // null pointer, fails both casts and is skipped. isHidden() looks at the entry's own state
        // and does not need the page to be on screen.
        QStringList order;
        QLayout *layout = dm()->_groupListLayout;
        for (int at = 0; at < layout->count(); ++at) {
            QWidget *widget = layout->itemAt(at)->widget();
            if (auto *gap = qobject_cast<GroupItemUIGap *>(widget))
                order.append(gap->gapIndex == GroupItemUIGap::ClosingIndex ? QStringLiteral("end") : QStringLiteral("gap"));
            else if (auto *item = qobject_cast<GroupItemUI *>(widget); item && !item->isHidden())
                order.append(item->name());
        }
        return order;
    }
    GroupItemUI *entry(const QString &name) const { return _page.groupEntry(name); }
    QStringList checkedNames() const
    {
        // Covers the group entries alone; All Devices and the unassigned entry are checked
        // separately where they matter.
        QStringList names;
        for (GroupItemUI *item : dm()->groupItems()) {
            if (item->isChecked())
                names.append(item->name());
        }
        // This sort compares code points, so capitals come first: expected lists have to read
        // "Lab", "hall" and not the other way round.
        names.sort();
        return names;
    }
    QStringList sortedCurrentIds() const
    {
        // Sorted, so that the order in which the page lists its devices plays no part in the
        // comparison.
        QStringList ids = _page.currentIds();
        ids.sort();
        return ids;
    }
    int rightPage() const { return dm()->findChild<QStackedWidget *>(QStringLiteral("stkRight"))->currentIndex(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The name sorts follow the user's language; the test fixes one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        PageFixture::setUpSuite(&_provider);
    }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    // Expecting all six devices means that a narrower selection stored by one test must not carry
    // over to the page of the next.
    void init() { QVERIFY(reopen(Fleet, int(Fleet.size()))); }
    void cleanup()
    {
        // The page closes before the simulated devices go, so it does not see them vanish while it
        // is still in use.
        _page.close();
        _peers.clear();
    }

    void sortOrders_data()
    {
        QTest::addColumn<QString>("sortType");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QStringList>("names");

        const QStringList database = Groups;
        QTest::newRow("database order, empty settings") << QString() << QString() << database;
        QTest::newRow("a sort type that is no number") << QStringLiteral("x") << QString() << database;
        // Collation ignores case at first, giving Attic, basement, Court, hall, Lab. By code point
        // the result would be Attic, Court, Lab, basement, hall, so the row tells the two apart.
        QTest::newRow("names ascending, by collation") << QStringLiteral("1") << QString()
                                                       << QStringList{"Attic", "basement", "Court", "hall", "Lab"};
        QTest::newRow("names descending") << QStringLiteral("2") << QString()
                                          << QStringList{"Lab", "hall", "Court", "basement", "Attic"};
        // The counts behind this order are 0, 1, 2, 3 and 4, all different, so no tie has to be
        // broken.
        QTest::newRow("members ascending") << QStringLiteral("3") << QString()
                                           << QStringList{"basement", "Attic", "Court", "hall", "Lab"};
        QTest::newRow("members descending") << QStringLiteral("4") << QString()
                                            << QStringList{"Lab", "hall", "Court", "Attic", "basement"};
        // Positions 3 and 0 come first, as basement and Lab; the groups the sequence leaves out
        // follow in database order.
        const QStringList manual = {"basement", "Lab", "hall", "Attic", "Court"};
        QTest::newRow("manual: 3 and 0 first") << QStringLiteral("5") << QStringLiteral("3,0") << manual;
        // The first mention of an id sets its place and repeats are ignored; in the next row ids
        // without a group are passed over as well.
        QTest::newRow("manual: an id twice") << QStringLiteral("5") << QStringLiteral("3,3,0,3") << manual;
        QTest::newRow("manual: ids of missing groups") << QStringLiteral("5") << QStringLiteral("9,3,-1,0,77") << manual;
        // One element that is no number discards the whole sequence. Skipping just the x would
        // have given the manual order of the rows above.
        QTest::newRow("manual: a non-number spoils the order") << QStringLiteral("5") << QStringLiteral("3,x,0") << database;
        QTest::newRow("manual: no order") << QStringLiteral("5") << QString() << database;
    }
    void sortOrders()
    {
        QFETCH(QString, sortType);
        QFETCH(QString, sequence);
        QFETCH(QStringList, names);
        store(MySetting::SortType, sortType);
        store(MySetting::SeqIndexes, sequence);

        // The reset makes the page read the stored sort type and sequence again.
        dm()->ui_resetUI();
        QVERIFY(waitForFill());

        QCOMPARE(namesOf(dm()->groupItems()), names);
        // Each entry has its drop gap directly above it, and one closing gap ends the list.
        QStringList expected;
        for (const QString &name : names)
            expected << QStringLiteral("gap") << name;
        expected << QStringLiteral("end");
        QCOMPARE(layoutOrder(), expected);
        // Only the manual order lets entries be dragged.
        QCOMPARE(dm()->groupItems().constFirst()->movable, sortType == QLatin1String("5"));
        // The menu numbers its sort choices two higher than the stored type: 5 shows as 7. Text
        // that is no number converts to 0 and shows as 2, the database order.
        QCOMPARE(dm()->groupActionsMenuState(1), (sortType.toInt() + 2));
    }

    // A group renamed in the editor shows its new name, and in view, as soon as the editor closes
    // with OK: the list does not wait for the save to rebuild it.
    void renamedGroupShowsAtOnceInView()
    {
        auto *area = dm()->findChild<QScrollArea *>(QStringLiteral("scrGroupList"));
        dm()->resize(900, 700);
        dm()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dm()));
        // At this height the five entries do not fit, which leaves Court, the last one, below the
        // visible part.
        area->setFixedHeight(70);
        QVERIFY(waitForFill());
        area->verticalScrollBar()->setValue(0);
        GroupItemUI *court = entry(QStringLiteral("Court"));
        QVERIFY(court);
        // An entry counts as in view when its centre lies inside the viewport, so one that is
        // slightly cut off still passes.
        const auto inView = [area](QWidget *item) {
            const QRect shown(item->mapTo(area->viewport(), QPoint(0, 0)), item->size());
            return area->viewport()->rect().contains(shown.center());
        };
        // Without this check the later one could pass with no scrolling at all.
        QVERIFY(!inView(court));

        dm()->ui_onGroupItemEdit(court->getIndex());
        // Writes the new name straight into the group being edited, in place of typing it into the
        // editor. The entry's index is the group's position in groups().
        dm()->groups().at(court->getIndex())->info()->setValue(Group::e_Name, QStringLiteral("Courtyard"));
        dm()->ui_onSubDialogClose(QStringLiteral("Group"), true);
        // Compared with no wait in between: the entry has to carry the new name by the time the
        // close call returns.
        QCOMPARE(court->name(), QStringLiteral("Courtyard"));
        QCOMPARE(court->objectName(), QStringLiteral("Courtyard"));
        QVERIFY(waitForFill());
        // After the fill the name still belongs to the same widget, so the rename updated the
        // entry and did not replace it.
        QCOMPARE(entry(QStringLiteral("Courtyard")), court);
        // Polled, because scrolling to the entry may take further turns of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(inView(court), PageFixture::Timeout);
        dm()->hide();
    }

    // The menu's sort choice is stored as the sort id less two and re-sorts the shown list.
    void sortChoiceFromTheMenu()
    {
        // Choice 6 is stored as 4, members descending, and the menu state has to give 6 back.
        dm()->groupActionsMenuSortTypeChanged(6);
        QVERIFY(waitForFill());
        QCOMPARE(stored(MySetting::SortType), QStringLiteral("4"));
        QCOMPARE(namesOf(dm()->groupItems()), (QStringList{"Lab", "hall", "Court", "Attic", "basement"}));
        QCOMPARE(dm()->groupActionsMenuState(1), 6);
    }

    void hiddenGroups_data()
    {
        QTest::addColumn<QString>("hide");
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<int>("hidden");

        // A hidden group loses its gap along with its entry, so with every group hidden the
        // closing gap is what remains.
        QTest::newRow("every group") << QStringLiteral("0,1,2,3,4") << QStringList{"end"} << 5;
        QTest::newRow("two groups") << QStringLiteral("1,3")
                                    << QStringList{"gap", "Lab", "gap", "Attic", "gap", "Court", "end"} << 2;
        QTest::newRow("missing groups") << QStringLiteral("7,8") << QStringList{"gap", "Lab", "gap", "hall", "gap", "Attic",
                                                                                "gap", "basement", "gap", "Court", "end"}
                                        << 0;
        // As with the manual sequence, one bad element voids the list: the valid 1 does not hide
        // hall.
        QTest::newRow("a non-number hides nothing") << QStringLiteral("1,x") << QStringList{"gap", "Lab", "gap", "hall", "gap",
                                                                                          "Attic", "gap", "basement", "gap",
                                                                                          "Court", "end"}
                                                    << 0;
    }
    void hiddenGroups()
    {
        QFETCH(QString, hide);
        QFETCH(QStringList, layout);
        QFETCH(int, hidden);
        store(MySetting::HideIndexes, hide);

        dm()->ui_resetUI();
        QVERIFY(waitForFill());

        QCOMPARE(layoutOrder(), layout);
        QCOMPARE(dm()->hiddenGroupCount(), hidden);
        // State 2 counts the groups that show and state 3 the hidden ones; with "1,3" hidden they
        // are 3 and 2.
        QCOMPARE(dm()->groupActionsMenuState(2), int(Groups.size()) - hidden);
        QCOMPARE(dm()->groupActionsMenuState(3), hidden);
        // The fixed entries stay whatever is hidden.
        QVERIFY(!dm()->allDevicesItem()->isHidden());
        QCOMPARE(dm()->allDevicesItem()->totalCount(), int(Fleet.size()));

        // "Cancel All Hidden" shows every group again after the next reset.
        dm()->groupActionsMenuClicked(QStringLiteral("GroupActionsMenu::GroupViewCancelAllHidden"));
        QCOMPARE(stored(MySetting::HideIndexes), QString());
        // The stored list is cleared within the click, but the page follows later, hence the
        // polling.
        QTRY_COMPARE_WITH_TIMEOUT(dm()->hiddenGroupCount(), 0, PageFixture::Timeout);
        QVERIFY(waitForFill());
        // Five gaps, five entries and the closing gap make 11.
        QCOMPARE(layoutOrder().size(), 2 * Groups.size() + 1);
    }

    // The fill places one entry with its gap per tick; a rebuild in the middle starts over from
    // the first entry, never from a stale position; a counts pass only recounts.
    void fillTicks()
    {
        // The ticks are called by hand, with no return to the event loop in between, so each call
        // moves the fill by exactly one step. The layout object itself stays the same through the
        // rebuilds.
        QLayout *layout = dm()->_groupListLayout;
        dm()->ui_rebuildGroupList(QString());
        QCOMPARE(layout->count(), 0);
        // Starts the fill without placing anything; the two calls below place Lab and hall, each
        // with its gap.
        dm()->ui_updateGroupListItems();
        QVERIFY(dm()->isGroupFillRunning());
        dm()->ui_addNextGroupItem();
        dm()->ui_addNextGroupItem();
        QCOMPARE(layoutOrder(), (QStringList{"gap", "Lab", "gap", "hall"}));

        // Rebuilding after two ticks has to stop the fill and set its index back to 0. An index
        // left at 2 would start the next fill at Attic and lose the first two groups.
        dm()->ui_rebuildGroupList(QString());
        QVERIFY(!dm()->isGroupFillRunning());
        QCOMPARE(layout->count(), 0);
        QCOMPARE(dm()->_groupFillIndex, 0);
        dm()->ui_updateGroupListItems();
        for (int tick = 0; tick < Groups.size(); ++tick) {
            dm()->ui_addNextGroupItem();
            QCOMPARE(layout->count(), 2 * (tick + 1));
        }
        // Five ticks have placed ten items, yet the fill still runs: a sixth tick adds the closing
        // gap and ends it.
        QVERIFY(dm()->isGroupFillRunning());
        dm()->ui_addNextGroupItem();
        QVERIFY(!dm()->isGroupFillRunning());
        QCOMPARE(layoutOrder().constLast(), QStringLiteral("end"));

        // A device of Lab comes online: the counts pass says so and leaves the layout alone.
        Device *device = _page.deviceById(QStringLiteral("ZB-3"));
        QVERIFY(device);
        device->setInfoFlag(Info::e_Device_Online, true);
        // The layout is complete now, so this starts a counts pass over the existing entries.
        dm()->ui_updateGroupListItems();
        const QStringList before = layoutOrder();
        // The first tick of the pass handles the first entry, Lab: one of its four members is
        // online.
        dm()->ui_addNextGroupItem();
        QCOMPARE(entry(QStringLiteral("Lab"))->onlineCount(), 1);
        QCOMPARE(entry(QStringLiteral("Lab"))->totalCount(), 4);
        // Five more ticks after the first one make six, the same number a fill takes: one per
        // group and one to finish.
        for (int tick = 1; tick <= Groups.size(); ++tick)
            dm()->ui_addNextGroupItem();
        QVERIFY(!dm()->isGroupFillRunning());
        QCOMPARE(layoutOrder(), before);
    }

    void storedSelectionRestored_data()
    {
        QTest::addColumn<QString>("multi");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("indexes");
        // The expected selection is a position in the group list or one of DM's constants for the
        // two fixed entries. With several groups stored it is the first of them: 1 for "1,3".
        QTest::addColumn<int>("selection");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("ids");

        const QStringList all = {"ZB-1", "ZB-2", "ZB-3", "ZB-4", "ZB-5", "ZB-6"};
        QTest::newRow("nothing stored") << QString() << QString() << QString() << int(DM::AllDevices) << QStringList{} << all;
        QTest::newRow("unassigned devices") << QString() << QStringLiteral("1") << QString() << int(DM::UnassignedDevices)
                                            << QStringList{} << QStringList{"ZB-6"};
        // hall brings ZB-1, ZB-2 and ZB-5, while basement has no members and adds nothing.
        QTest::newRow("two groups, multi-selection")
            << QStringLiteral("True") << QStringLiteral("2") << QStringLiteral("1,3") << 1
            << QStringList{"basement", "hall"} << QStringList{"ZB-1", "ZB-2", "ZB-5"};
        // Lab has four members and hall three, but ZB-1 and ZB-2 are in both, so five devices are
        // listed and not seven.
        QTest::newRow("overlapping groups, each device once")
            << QStringLiteral("True") << QStringLiteral("2") << QStringLiteral("0,1") << 0 << QStringList{"Lab", "hall"}
            << QStringList{"ZB-1", "ZB-2", "ZB-3", "ZB-4", "ZB-5"};
        QTest::newRow("one group") << QStringLiteral("False") << QStringLiteral("2") << QStringLiteral("4") << 4
                                   << QStringList{"Court"} << QStringList{"ZB-2", "ZB-4"};
        QTest::newRow("a missing group") << QString() << QStringLiteral("2") << QStringLiteral("9") << int(DM::AllDevices)
                                         << QStringList{} << all;
        // The valid 1 after the x is not used either; the selection falls back to All Devices as a
        // whole.
        QTest::newRow("a non-number") << QString() << QStringLiteral("2") << QStringLiteral("x,1") << int(DM::AllDevices)
                                      << QStringList{} << all;
        QTest::newRow("an unknown mode") << QString() << QStringLiteral("7") << QStringLiteral("1") << int(DM::AllDevices)
                                         << QStringList{} << all;
    }
    void storedSelectionRestored()
    {
        QFETCH(QString, multi);
        QFETCH(QString, mode);
        QFETCH(QString, indexes);
        QFETCH(int, selection);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, ids);
        store(MySetting::MultiSelect, multi);
        store(MySetting::SelMode, mode);
        store(MySetting::SelIndexes, indexes);

        dm()->ui_resetUI();
        QVERIFY(waitForFill());

        QCOMPARE(dm()->currentSelection(), selection);
        QCOMPARE(checkedNames(), checked);
        QCOMPARE(sortedCurrentIds(), ids);
        // The fixed entries follow the selection too: each is checked exactly when its own
        // constant is the current one.
        QCOMPARE(dm()->allDevicesItem()->isChecked(), selection == DM::AllDevices);
        QCOMPARE(dm()->unassignedDevicesItem()->isChecked(), selection == DM::UnassignedDevices);
        // Falling back also rewrites the settings, so a stored "9" or an unknown mode does not
        // come up again at the next start.
        if (selection == DM::AllDevices) {
            QCOMPARE(stored(MySetting::SelMode), QStringLiteral("0"));
            QCOMPARE(stored(MySetting::SelIndexes), QString());
        }
    }

    // Clicks on entries with several groups checked, down to none, and without multi-selection.
    void clickingEntries()
    {
        // Both entries stay checked although nothing here turned multi-selection on: the page
        // starts with it.
        entry(QStringLiteral("Lab"))->click();
        entry(QStringLiteral("hall"))->click();
        QCOMPARE(checkedNames(), (QStringList{"Lab", "hall"}));
        QCOMPARE(sortedCurrentIds(), (QStringList{"ZB-1", "ZB-2", "ZB-3", "ZB-4", "ZB-5"}));
        QCOMPARE(stored(MySetting::SelMode), QStringLiteral("2"));
        QCOMPARE(stored(MySetting::SelIndexes), QStringLiteral("0,1"));
        QCOMPARE(dm()->currentGroupTitle(), QStringLiteral("Lab | hall"));
        QVERIFY(!dm()->allDevicesItem()->isChecked());

        // A second click on a checked entry unchecks it and leaves hall, position 1, as the stored
        // selection.
        entry(QStringLiteral("Lab"))->click();
        QCOMPARE(stored(MySetting::SelIndexes), QStringLiteral("1"));
        entry(QStringLiteral("hall"))->click();
        // Unchecking the last group selects All Devices.
        QCOMPARE(dm()->currentSelection(), int(DM::AllDevices));
        QVERIFY(dm()->allDevicesItem()->isChecked());
        QCOMPARE(stored(MySetting::SelMode), QStringLiteral("0"));
        QCOMPARE(stored(MySetting::SelIndexes), QString());
        QCOMPARE(_page.currentIds().size(), Fleet.size());
        QCOMPARE(dm()->currentGroupTitle(), dm()->allDevicesItem()->name());

        dm()->groupActionsMenuMultiSelModeChanged(false);
        QCOMPARE(dm()->groupActionsMenuState(0), 0);
        QVERIFY(!dm()->isMultiGroupSelect());
        // With multi-selection off, the click on Court takes the check away from Lab instead of
        // adding to it.
        entry(QStringLiteral("Lab"))->click();
        entry(QStringLiteral("Court"))->click();
        QCOMPARE(checkedNames(), QStringList{"Court"});
        QCOMPARE(stored(MySetting::SelIndexes), QStringLiteral("4"));
        QCOMPARE(dm()->currentGroupTitle(), QStringLiteral("Court"));
        QCOMPARE(sortedCurrentIds(), (QStringList{"ZB-2", "ZB-4"}));

        // Choosing the unassigned devices also clears the group checks; the stored mode for it is
        // 1.
        dm()->ui_onUnassignedDevicesClicked();
        QCOMPARE(checkedNames(), QStringList{});
        QCOMPARE(stored(MySetting::SelMode), QStringLiteral("1"));
        QCOMPARE(rightPage(), 0);
    }

    // A group leaves while another is selected, by the page's own request or by the backend's
    // difference poll, which passes the page by: the selection stays on the group it named, or
    // goes to All Devices when that group is the one that left.
    void selectionFollowsADeletion_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("indexes");

        // Court is at position 4. Once Lab at position 0 has left, it is at 3, and the stored
        // selection has to say so.
        QTest::newRow("an earlier group, remote") << "Court" << "Lab" << true << "Court" << "3";
        QTest::newRow("an earlier group, the page's request") << "Court" << "Lab" << false << "Court" << "3";
        QTest::newRow("the selected group, remote") << "Court" << "Court" << true << "" << "";
        // hall at position 1 lies before the group that leaves, so its stored position stays.
        QTest::newRow("a later group, remote") << "hall" << "Court" << true << "hall" << "1";
    }
    void selectionFollowsADeletion()
    {
        QFETCH(QString, selected);
        QFETCH(QString, leaving);
        QFETCH(bool, remote);
        QFETCH(QString, title);
        QFETCH(QString, indexes);
        // Without multi-selection the click below leaves exactly one group selected.
        dm()->groupActionsMenuMultiSelModeChanged(false);
        entry(selected)->click();
        // Groups is in database order, so the index of a name in it is also the group's position
        // in the page's list.
        Group *group = dm()->groups().at(int(Groups.indexOf(leaving)));
        // Naming the base class in the call switches off virtual dispatch, so the removal runs in
        // DeviceManager without any handling the page might add. The other branch goes through the
        // page's own request.
        if (remote)
            dm()->DeviceManager::processRemoveRequest(dm()->takePendingResult(group, DeviceManager::e_RemoveRequest, true));
        else
            QVERIFY(dm()->requestRemoveGroup(group));
        // The removal may finish later, so the checks wait until the name is gone from the list.
        QTRY_VERIFY_WITH_TIMEOUT(!dm()->groupNames().contains(leaving), PageFixture::Timeout);
        QCOMPARE(dm()->currentGroupTitle(), title.isEmpty() ? dm()->allDevicesItem()->name() : title);
        QCOMPARE(stored(MySetting::SelIndexes), indexes);
    }

    // Multi-selection, the sort and hidden groups come back with the next page.
    void viewStateSurvivesARestart()
    {
        // Choice 4 is stored as type 2, names descending. Attic, hidden below by its position 2,
        // would be last in that order.
        dm()->groupActionsMenuSortTypeChanged(4);
        store(MySetting::HideIndexes, QStringLiteral("2"));
        entry(QStringLiteral("Court"))->click();
        entry(QStringLiteral("Lab"))->click();

        // Four rows, because the restored selection of Lab and Court covers ZB-1 to ZB-4.
        QVERIFY(reopen(Fleet, 4));

        QCOMPARE(layoutOrder(), (QStringList{"gap", "Lab", "gap", "hall", "gap", "Court", "gap", "basement", "end"}));
        QCOMPARE(checkedNames(), (QStringList{"Court", "Lab"}));
        QCOMPARE(dm()->currentSelection(), 0);
        // The title names Lab first although Court was clicked first, so it does not depend on the
        // order of the clicks.
        QCOMPARE(dm()->currentGroupTitle(), QStringLiteral("Lab | Court"));
        QCOMPARE(sortedCurrentIds(), (QStringList{"ZB-1", "ZB-2", "ZB-3", "ZB-4"}));
        QCOMPARE(dm()->groupActionsMenuState(3), 1);
    }

    // A load resets the list to All Devices and forgets the stored selection.
    void loadResetsToAllDevices()
    {
        entry(QStringLiteral("Lab"))->click();
        // The reset has to uncheck Lab, list all devices again and store mode 0, so that the next
        // page does not return to Lab.
        dm()->resetToAllDevices();
        QCOMPARE(dm()->currentSelection(), int(DM::AllDevices));
        QCOMPARE(checkedNames(), QStringList{});
        QCOMPARE(stored(MySetting::SelMode), QStringLiteral("0"));
        QCOMPARE(_page.currentIds().size(), Fleet.size());
    }

    // Against devices on the network: an entry's counts follow a member that stops answering.
    void countsFollowTheDevices()
    {
        QList<StoredDevice> fleet;
        for (const QString &name : {QStringLiteral("east"), QStringLiteral("west")}) {
            auto peer = std::make_unique<SimulatedDevice>();
            QVERIFY(peer->start());
            // The number is the count of peers stored so far: east becomes SIMGL0 and west SIMGL1.
            // West is therefore also element 1 of _peers, which the test relies on when it
            // silences that device.
            peer->state().deviceId = QStringLiteral("SIMGL%1").arg(_peers.size());
            peer->state().deviceName = name;
            peer->state().model = QStringLiteral("ZeloBeam-ZB-B8");
            peer->state().deviceIdFlag = 'D';
            fleet.append({peer->address().toString(), peer->state().deviceId, name, QStringLiteral("Lab"), {}, {}});
            // The move leaves peer null, so everything read from it has to come before this line.
            _peers.push_back(std::move(peer));
        }
        // ZB-6 joins the fleet without a group and nothing answers for it, so All Devices has
        // three members of which two can be online.
        fleet.append(Fleet.constLast());
        QVERIFY(reopen(fleet, int(fleet.size())));
        // The delays belong to the page, so they are set after reopen() has made the new one. DM's
        // own values are used, which the wait for the lower count further down builds on.
        dm()->setDelays(DM::StatusClearMs, DM::ResetDelayMs, DM::GroupCountsDelayMs);
        GroupItemUI *lab = entry(QStringLiteral("Lab"));
        QVERIFY(lab);
        QTRY_COMPARE_WITH_TIMEOUT(lab->onlineCount(), 2, PageFixture::Timeout);
        QCOMPARE(lab->totalCount(), 2);
        QCOMPARE(dm()->allDevicesItem()->onlineCount(), 2);
        QVERIFY(lab->toolTip().contains(QStringLiteral("%1:2").arg(message(1))));

        Device *west = _page.deviceById(QStringLiteral("SIMGL1"));
        QVERIFY(west);
        // The spy is in place before the device falls silent, so the signal cannot be missed.
        QSignalSpy gone(west, &Device::g_disconnected);
        _peers.at(1)->setAnswersLegacyRequests(false);
        QVERIFY(gone.wait(PageFixture::Timeout));
        // One group counts update after the 100 ms delay.
        QTRY_COMPARE_WITH_TIMEOUT(lab->onlineCount(), 1, 5 * DM::GroupCountsDelayMs + 1000);
        // Going offline changes the online count alone; the device is still a member of Lab.
        QCOMPARE(lab->totalCount(), 2);
        QCOMPARE(dm()->allDevicesItem()->onlineCount(), 1);
    }

    // With the backend the stored lists name groups by their DN, under the backend's own key.
    void backendIdsAreDNs()
    {
        // The page from init() closes first, because this test runs its own against the backend.
        _page.close();
        BackendManagerFixture backend(QStringLiteral("DevCtrlR:1,DevCtrlW:1,DataCtrlR:1,DataCtrlW:1"));
        QVERIFY(backend.isReady());
        SimulatedBackend &server = backend.server();
        // The last argument is the DN. The two DNs, 17 and 23, are far from the positions 0 and 1,
        // so a mix-up of the two kinds of id would show.
        server.storeRecord(BackendManagerFixture::group(QStringLiteral("North"), QStringLiteral("17")));
        server.storeRecord(BackendManagerFixture::group(QStringLiteral("South"), QStringLiteral("23")));
        server.storeRecord(BackendManagerFixture::device(QStringLiteral("127.0.54.31"), QStringLiteral("41")));
        server.storeRecord(BackendManagerFixture::device(QStringLiteral("127.0.54.32"), QStringLiteral("42")));
        server.storeRecord(BackendManagerFixture::ownership(QStringLiteral("17"), QStringLiteral("North"), QStringLiteral("41"),
                                                            QStringLiteral("127.0.54.31")));
        server.storeRecord(BackendManagerFixture::ownership(QStringLiteral("23"), QStringLiteral("South"), QStringLiteral("42"),
                                                            QStringLiteral("127.0.54.32")));
        // Position 1 is South: a local id must not select it.
        MySetting::saveGroupListSettings(MySetting::SelMode, QStringLiteral("2"), true);
        // The backend settings name South by its DN, while the local ones written next name
        // position 0, North. Reading the wrong set would therefore check the wrong group.
        MySetting::saveGroupListSettings(MySetting::SelIndexes, QStringLiteral("23"), true);
        store(MySetting::SelMode, QStringLiteral("2"));
        store(MySetting::SelIndexes, QStringLiteral("0"));
        DM::setFirstLoad(true);
        // The page goes before the backend settings do.
        const std::unique_ptr<DM, std::function<void(DM *)>> page(new DM, [this](DM *dm) {
            // This deleter runs on each way out of the test, including the early return of a
            // failed QVERIFY. The page is declared after the backend and is therefore destroyed
            // before it.
            delete dm;
            _page.close();
        });
        page->setPrompter(&_prompter);
        QSignalSpy ready(page.get(), &DM::ui_ready);
        QVERIFY(ready.wait(PageFixture::Timeout));
        // Both conditions are needed: a fill that has not begun yet is not running either, so the
        // two entries have to be there as well.
        QVERIFY(QTest::qWaitFor([&] { return !page->isGroupFillRunning() && page->groupItems().size() == 2; },
                                PageFixture::Timeout));

        QStringList names;
        QStringList checked;
        QList<int> dns;
        for (GroupItemUI *item : page->groupItems()) {
            names.append(item->name());
            dns.append(item->dnId);
            if (item->isChecked())
                checked.append(item->name());
        }
        QCOMPARE(names, (QStringList{"North", "South"}));
        QCOMPARE(dns, (QList<int>{17, 23}));
        QCOMPARE(checked, QStringList{"South"});
        // The current selection remains a position in the list, 1 for South, although the settings
        // hold its DN.
        QCOMPARE(page->currentSelection(), 1);
        QCOMPARE(page->currentDevices()->size(), 1);

        // North joins South in the selection. The DNs are stored in list order and not in click
        // order, and the local settings keep their "0".
        page->groupItems().constFirst()->click();
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::SelIndexes, true), QStringLiteral("17,23"));
        QCOMPARE(stored(MySetting::SelIndexes), QStringLiteral("0"));
    }

    // The hub list: its entries, a hub's selection and whether it has identified members.
    void hubList()
    {
        // Outside hub mode the answer is false, although ZB-6 is stored as a member of Stage; the
        // same call gives true once the hub is selected below.
        QVERIFY(!dm()->hubHasIdentifiedDevices(QStringLiteral("Stage")));
        dm()->enterHubMode();
        // The hub entries appear some time after the mode is entered, so their number is polled
        // before the first one is taken.
        QTRY_COMPARE_WITH_TIMEOUT(dm()->hubItems().size(), 1, PageFixture::Timeout);
        GroupItemUI *stage = dm()->hubItems().constFirst();
        QCOMPARE(stage->name(), QStringLiteral("Stage"));
        QCOMPARE(stage->totalCount(), 1);
        // None of the others is known to be able to join a hub: none is waiting for one.
        QCOMPARE(dm()->unassignedDevicesItem()->totalCount(), 0);

        stage->click();
        // In hub mode the selection is a position among the hubs, so 0 means Stage here and not
        // Lab.
        QCOMPARE(dm()->currentSelection(), 0);
        QCOMPARE(_page.currentIds(), QStringList{"ZB-6"});
        QVERIFY(!dm()->allDevicesItem()->isChecked());
        QVERIFY(dm()->hubHasIdentifiedDevices(QStringLiteral("Stage")));
        // Lab is a group and not a hub, so its online or identified members do not count here.
        QVERIFY(!dm()->hubHasIdentifiedDevices(QStringLiteral("Lab")));
        // Multi-selection never applies to hubs.
        QVERIFY(!dm()->isMultiGroupSelect());

        Device *six = _page.deviceById(QStringLiteral("ZB-6"));
        // With this id the one member of Stage no longer counts as identified, so the hub has none
        // left.
        six->setInfo(Info::e_Device_ID, QStringLiteral("Device 6"));
        QVERIFY(!dm()->hubHasIdentifiedDevices(QStringLiteral("Stage")));

        // Going back to All Devices has to uncheck the hub entry as well.
        dm()->on_btnAllZpLiveDevices_clicked(false);
        QCOMPARE(dm()->currentSelection(), int(DM::AllDevices));
        QVERIFY(!stage->isChecked());
    }

    void texts_data()
    {
        // The functions under test run while this table is built; texts() just compares the
        // finished strings.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const QString failed = message(79);
        // Both expected tips are put together from the message texts, so the rows hold whatever
        // the wording of those messages is.
        const QString tip = QStringLiteral("Lab (%1:2 / %2:5)").arg(message(1), message(173));
        QTest::newRow("tool tip") << makeGroupItemToolTip(false, QStringLiteral("Lab"), 2, 5) << tip;
        QTest::newRow("tool tip with the edit hint") << makeGroupItemToolTip(true, QStringLiteral("Lab"), 2, 5)
                                                     << tip + QStringLiteral("\n") + message(175);
        // Placeholders inside a group name have to come out unchanged. The expected text is joined
        // with + for that reason, since arg() would replace the %1 and %2 of the name.
        QTest::newRow("a name with placeholders") << makeGroupItemToolTip(false, QStringLiteral("%1 %2"), 0, 1)
                                                  << QStringLiteral("%1 %2 (") + message(1) + QStringLiteral(":0 / ")
                                                         + message(173) + QStringLiteral(":1)");
        QTest::newRow("save: 0") << saveDataResultText(0) << message(49);
        // Each code other than 0 starts with the general failure text. Some add a reason after a
        // colon; 2, 5 and the unknown 42 add none.
        QTest::newRow("save: 1") << saveDataResultText(1) << failed + QStringLiteral(": ") + message(44);
        QTest::newRow("save: 2") << saveDataResultText(2) << failed;
        QTest::newRow("save: 3") << saveDataResultText(3) << failed + QStringLiteral(": ") + message(45);
        QTest::newRow("save: 4") << saveDataResultText(4) << failed + QStringLiteral(": ") + message(56) + QStringLiteral(".");
        QTest::newRow("save: 5") << saveDataResultText(5) << failed;
        QTest::newRow("save: 6") << saveDataResultText(6) << failed + QStringLiteral(": ") + message(81) + QStringLiteral(".");
        QTest::newRow("save: 7") << saveDataResultText(7) << failed + QStringLiteral(": ") + message(90) + QStringLiteral(".");
        QTest::newRow("save: other") << saveDataResultText(42) << failed;
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
        // Code 4 ends in two full stops, one from message 56 itself and one appended after it.
        // This check pins that down apart from the comparison above, which would also pass if the
        // message lost its own.
        if (QTest::currentDataTag() == QLatin1String("save: 4"))
            QVERIFY(text.endsWith(QStringLiteral("..")));
    }
};

// Unlike the order test, this one creates widgets and so needs the full application object that
// QTEST_MAIN sets up.
QTEST_MAIN(tst_GroupListPanel)
#include "tst_grouplistpanel.moc"
