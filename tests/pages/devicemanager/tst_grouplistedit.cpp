#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QRect>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "core/mysetting.h"
#include "mainwindow/support/fakeprompter.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupactionsbutton.h"
#include "pages/devicemanager/groupitemui.h"
#include "pages/devicemanager/groupscrollarea.h"
#include "support/pagefixture.h"
#include "widgets/mytablewidget.h"
#include "widgets/qlightboxwidget.h"

namespace {

using Info = Device::DeviceInfo;

// Five groups; nothing answers at these addresses.
const QStringList Groups = {"Lab", "hall", "Attic", "basement", "Court"};
const QList<StoredDevice> Fleet = {
    {QStringLiteral("127.0.57.11"), QStringLiteral("ZB-1"), QStringLiteral("one"), QStringLiteral("Lab | hall"), {}, {}},
    {QStringLiteral("127.0.57.12"), QStringLiteral("ZB-2"), QStringLiteral("two"), QStringLiteral("Lab | hall | Court"), {}, {}},
    {QStringLiteral("127.0.57.13"), QStringLiteral("ZB-3"), QStringLiteral("three"), QStringLiteral("Attic"), QStringLiteral("Stage"), {}},
    {QStringLiteral("127.0.57.14"), QStringLiteral("ZB-4"), QStringLiteral("four"), {}, {}, {}},
};

class NoSubPages final : public DMSubPageProvider
{
public:
    QWidget *createSubPage(int, QWidget *) override { return nullptr; }
    bool prepareSubPage(int, QWidget *, Device *) override { return false; }
};

// What a drag carries: a table row of the named table, or a group entry.
std::unique_ptr<QMimeData> rowDrag(const QString &table, int row)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QString::number(row));
    mime->setObjectName(table);
    mime->setData(MyTableWidget::RowMimeType, QByteArray::number(row));
    return mime;
}

std::unique_ptr<QMimeData> entryDrag(const GroupItemUI *item)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QString::number(item->getIndex()));
    mime->setObjectName(item->objectName());
    mime->setData(GroupItemUI::MimeType, QByteArray::number(item->getIndex()));
    return mime;
}

void drop(QWidget *target, const QMimeData *mime)
{
    QDragEnterEvent enter(QPoint(5, 2), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(5, 2), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

// The value a field of one device has in the saved database file; "<none>" without the device.
QString savedField(const QString &id, int index)
{
    const QList<Info *> records = PageFixture::savedDevices();
    QString value = QStringLiteral("<none>");
    for (const Info *record : records) {
        if (record->value(Info::e_Device_ID) == id)
            value = record->value(index);
    }
    qDeleteAll(records);
    return value;
}

} // namespace

// What changes the group list: the edit view, device rows dropped on entries, entries dropped
// on gaps in the manual order, the stored state a deleted group leaves, and the auto-scroll of a
// drag near the list's edges. Over the real chain and a database file on a temp INI.
class tst_GroupListEdit : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    NoSubPages _provider;
    FakePrompter _prompter;

    DM *dm() const { return _page.dm.get(); }

    static void store(int key, const QString &value) { MySetting::saveGroupListSettings(key, value, false); }
    static QString stored(int key) { return MySetting::loadGroupListSettings(key, false); }

    // The page anew with the view state the settings hold now, its flat table showing rows.
    bool reopen(int rows = int(Fleet.size()))
    {
        _page.dm.reset();
        if (!PageFixture::writeDatabase(Groups, {QStringLiteral("Stage")}, Fleet) || !_page.open(rows))
            return false;
        dm()->setPrompter(&_prompter);
        return waitForFill();
    }
    bool waitForFill() const { return _page.waitForGroupFill(); }
    GroupItemUI *entry(const QString &name) const { return _page.groupEntry(name); }
    // The names of the shown entries in layout order.
    QStringList shownOrder() const
    {
        QStringList names;
        QLayout *layout = dm()->_groupListLayout;
        for (int at = 0; at < layout->count(); ++at) {
            if (auto *item = qobject_cast<GroupItemUI *>(layout->itemAt(at)->widget()); item && !item->isHidden())
                names.append(item->name());
        }
        return names;
    }
    GroupItemUIGap *gapAbove(const QString &name) const
    {
        QLayout *layout = dm()->_groupListLayout;
        for (int at = 0; at < layout->count(); ++at) {
            auto *gap = qobject_cast<GroupItemUIGap *>(layout->itemAt(at)->widget());
            if (!gap)
                continue;
            const GroupItemUI *item = entry(name);
            if ((name.isEmpty() && gap->gapIndex == GroupItemUIGap::ClosingIndex) || (item && gap->gapIndex == item->getIndex()))
                return gap;
        }
        return nullptr;
    }
    // The row of the device with that id in the flat table, or in the grouped table.
    int rowOf(const QString &id, bool grouped = false) const
    {
        const auto find = [&](const auto *table) {
            for (int row = 0; row < table->table()->rowCount(); ++row) {
                const int position = table->deviceIndexOfRow(row);
                if (position >= 0 && dm()->currentDevices()->at(position)->getInfo(Info::e_Device_ID) == id)
                    return row;
            }
            return -1;
        };
        return grouped ? find(dm()->groupedTable()) : find(dm()->flatTable());
    }
    // Every request queued before this one has been processed and saved once this returns true:
    // ZB-4 joins Court through a drop and the file shows it.
    bool barrier()
    {
        dm()->ui_onAllDevicesClicked();
        if (!_page.waitForTable(int(Fleet.size())))
            return false;
        dm()->dropTableRowOnGroupEntry(entry(QStringLiteral("Court")), QStringLiteral("DeviceListUI"), rowOf(QStringLiteral("ZB-4")));
        return QTest::qWaitFor([] { return savedField(QStringLiteral("ZB-4"), Info::e_Device_Group) == QLatin1String("Court"); },
                               PageFixture::Timeout);
    }

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(&_provider); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    void init()
    {
        _prompter = FakePrompter();
        QVERIFY(reopen());
    }
    void cleanup() { _page.close(); }

    // A device row dropped on a group entry puts the device in that group alone; on Unassigned
    // Devices in none; from an unknown table, of a row without device or in the edit view
    // nothing changes.
    void rowDroppedOnAnEntry_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("noRow");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("editView");
        QTest::addColumn<QString>("group");

        QTest::newRow("in three groups, dropped on Attic") << "DeviceListUI" << false << "Attic" << false << "Attic";
        QTest::newRow("from the grouped table of Court") << "GroupedDeviceListUI" << false << "Attic" << false << "Attic";
        QTest::newRow("dropped on Unassigned Devices") << "DeviceListUI" << false << "" << false << "";
        QTest::newRow("an unknown table") << "OtherTable" << false << "Attic" << false << "Lab | hall | Court";
        QTest::newRow("a row without device") << "DeviceListUI" << true << "Attic" << false << "Lab | hall | Court";
        QTest::newRow("in the edit view") << "DeviceListUI" << false << "Attic" << true << "Lab | hall | Court";
    }
    void rowDroppedOnAnEntry()
    {
        QFETCH(QString, table);
        QFETCH(bool, noRow);
        QFETCH(QString, target);
        QFETCH(bool, editView);
        QFETCH(QString, group);
        const bool grouped = table == QLatin1String("GroupedDeviceListUI");
        if (grouped) {
            entry(QStringLiteral("Court"))->click();
            QVERIFY(_page.waitForTable(1));
        }
        const int row = noRow ? 99 : rowOf(QStringLiteral("ZB-2"), grouped);
        QVERIFY(row >= 0);
        if (editView) {
            dm()->groupActionsMenuClicked(QStringLiteral("GroupActionsMenu::GroupViewEdit"));
            QVERIFY(waitForFill());
        }
        // The edit view makes its entries anew: the target is looked up afterwards.
        GroupItemUI *onto = target.isEmpty() ? dm()->unassignedDevicesItem() : entry(target);
        QVERIFY(onto);
        const auto mime = rowDrag(table, row);
        drop(onto, mime.get());
        if (editView) {
            dm()->on_btnGroupListEditCancel_clicked();
            QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Court")) && !entry(QStringLiteral("Court"))->isEditMode(),
                                     PageFixture::Timeout);
        }
        QVERIFY(waitForFill());
        QVERIFY(barrier());
        QCOMPARE(savedField(QStringLiteral("ZB-2"), Info::e_Device_Group), group);
        QCOMPARE(_page.deviceById(QStringLiteral("ZB-2"))->getInfo(Info::e_Device_Group), group);
    }

    // In the hub view a row dropped on the hub list's Unassigned Devices entry clears the hub.
    void rowDroppedInTheHubView()
    {
        dm()->enterHubMode();
        QTRY_COMPARE_WITH_TIMEOUT(dm()->hubItems().size(), 1, PageFixture::Timeout);
        dm()->hubItems().constFirst()->click();
        QVERIFY(_page.waitForTable(1));
        QCOMPARE(_page.currentIds(), QStringList{"ZB-3"});
        const auto mime = rowDrag(QStringLiteral("DeviceListUI"), 0);
        drop(dm()->unassignedDevicesItem(), mime.get());
        QTRY_COMPARE_WITH_TIMEOUT(savedField(QStringLiteral("ZB-3"), Info::e_Device_ZpLiveHub), QString(), PageFixture::Timeout);
        QCOMPARE(savedField(QStringLiteral("ZB-3"), Info::e_Device_Group), QStringLiteral("Attic"));
    }

    // An entry dropped on a gap in the manual order: the new order is stored and shown; in any
    // other order nothing moves.
    void entryDroppedOnAGap_data()
    {
        QTest::addColumn<int>("sortType");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("basement above hall") << 5 << "" << "basement" << "hall" << "0,3,1,2,4"
                                             << QStringList{"Lab", "basement", "hall", "Attic", "Court"};
        QTest::newRow("basement to the end") << 5 << "" << "basement" << "" << "0,1,2,4,3"
                                             << QStringList{"Lab", "hall", "Attic", "Court", "basement"};
        QTest::newRow("hall and basement checked, above Lab") << 5 << "1,3" << "basement" << "Lab" << "1,3,0,2,4"
                                                              << QStringList{"hall", "basement", "Lab", "Attic", "Court"};
        QTest::newRow("database order: nothing moves") << 0 << "" << "basement" << "hall" << ""
                                                       << QStringList{"Lab", "hall", "Attic", "basement", "Court"};
    }
    void entryDroppedOnAGap()
    {
        QFETCH(int, sortType);
        QFETCH(QString, checked);
        QFETCH(QString, dragged);
        QFETCH(QString, above);
        QFETCH(QString, sequence);
        QFETCH(QStringList, order);
        store(MySetting::SortType, QString::number(sortType));
        store(MySetting::MultiSelect, QStringLiteral("True"));
        if (!checked.isEmpty()) {
            store(MySetting::SelMode, QStringLiteral("2"));
            store(MySetting::SelIndexes, checked);
        }
        // Checked groups show their members: hall has two, basement none.
        QVERIFY(reopen(checked.isEmpty() ? int(Fleet.size()) : 2));
        GroupItemUIGap *gap = gapAbove(above);
        QVERIFY(gap);
        const auto mime = entryDrag(entry(dragged));
        drop(gap, mime.get());
        QVERIFY(waitForFill());
        QCOMPARE(stored(MySetting::SeqIndexes), sequence);
        QCOMPARE(shownOrder(), order);
    }

    // The edit view shows every group with its hide mark and dims the page; Apply stores the
    // marks (the selection falls back to All Devices when no shown group stays selected),
    // Cancel drops them.
    void editView_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("selMode");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("hide Attic, keep Lab selected") << "0" << QStringList{"Attic"} << true << "2,3" << "2"
                                                       << QStringList{"Lab", "hall", "Court"};
        QTest::newRow("hide the only selected group") << "0" << QStringList{"Lab"} << true << "0,3" << "0"
                                                      << QStringList{"hall", "Attic", "Court"};
        QTest::newRow("unmark basement, hidden before") << "" << QStringList{"basement"} << true << "" << "0"
                                                        << QStringList{"Lab", "hall", "Attic", "basement", "Court"};
        QTest::newRow("every group hidden") << "" << QStringList{"Lab", "hall", "Attic", "Court"} << true << "0,1,2,3,4"
                                            << "0" << QStringList{};
        QTest::newRow("cancel") << "0" << QStringList{"Attic", "Lab"} << false << "3" << "2"
                                << QStringList{"Lab", "hall", "Attic", "Court"};
    }
    void editView()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, marked);
        QFETCH(bool, apply);
        QFETCH(QString, hidden);
        QFETCH(QString, selMode);
        QFETCH(QStringList, shown);
        store(MySetting::HideIndexes, QStringLiteral("3"));
        if (!selected.isEmpty()) {
            store(MySetting::SelMode, QStringLiteral("2"));
            store(MySetting::SelIndexes, selected);
        }
        // Lab, when selected, shows its two members.
        QVERIFY(reopen(selected.isEmpty() ? int(Fleet.size()) : 2));
        QCOMPARE(shownOrder().size(), 4);

        dm()->groupActionsMenuClicked(QStringLiteral("GroupActionsMenu::GroupViewEdit"));
        QVERIFY(waitForFill());
        QVERIFY(dm()->isGroupListEditMode());
        QVERIFY(dm()->pageOverlay()->isVisibleTo(dm()));
        QCOMPARE(shownOrder(), Groups);
        QVERIFY(entry(QStringLiteral("basement"))->isHideMarked());
        for (const QString &name : marked)
            entry(name)->viewButton()->click();
        // Clicks on entries select nothing while the view is edited.
        entry(QStringLiteral("Court"))->click();
        QVERIFY(!entry(QStringLiteral("Court"))->isChecked());

        if (apply)
            dm()->on_btnGroupListEditApply_clicked();
        else
            dm()->on_btnGroupListEditCancel_clicked();
        QVERIFY(!dm()->isGroupListEditMode());
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
        QTRY_VERIFY_WITH_TIMEOUT(!entry(QStringLiteral("Lab")) || !entry(QStringLiteral("Lab"))->isEditMode(), PageFixture::Timeout);
        QVERIFY(waitForFill());
        QCOMPARE(stored(MySetting::HideIndexes), hidden);
        QCOMPARE(stored(MySetting::SelMode), selMode);
        QCOMPARE(shownOrder(), shown);
        QCOMPARE(dm()->groupActionsMenuState(3), 5 - int(shown.size()));
    }

    // A long list builds the buttons of the entries in view only, outside the edit view (where a
    // stored selection checks every entry) as in it: those scrolled into view build theirs then.
    void editViewBuildsButtonsInViewOnly()
    {
        QStringList many;
        QStringList positions;
        for (int g = 0; g < 60; ++g) {
            many.append(QStringLiteral("Floor %1").arg(g, 2, 10, QLatin1Char('0')));
            positions.append(QString::number(g));
        }
        // The next tests open the page with the view state they had.
        const auto restore = qScopeGuard([state = QList<QString>{stored(MySetting::MultiSelect), stored(MySetting::SelMode),
                                                                 stored(MySetting::SelIndexes)}] {
            store(MySetting::MultiSelect, state.at(0));
            store(MySetting::SelMode, state.at(1));
            store(MySetting::SelIndexes, state.at(2));
        });
        store(MySetting::MultiSelect, QStringLiteral("True"));
        store(MySetting::SelMode, QStringLiteral("2"));
        store(MySetting::SelIndexes, positions.join(QLatin1Char(',')));
        QVERIFY(PageFixture::writeDatabase(many, {}, {}));
        QVERIFY(_page.open(0));
        QVERIFY(waitForFill());
        dm()->resize(900, 600);
        dm()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dm()));
        QScrollArea *area = dm()->groupScrollArea();
        const auto inView = [area](const GroupItemUI *item) {
            const QRect rect(item->mapTo(area->viewport(), QPoint(0, 0)), item->size());
            return item->isVisible() && rect.intersects(area->viewport()->rect());
        };
        // An entry's buttons are its own child buttons, none until it builds them.
        const auto built = [](const GroupItemUI *item) {
            return !item->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly).isEmpty();
        };
        // The names of the entries in view without buttons (inView) or out of view with them.
        const auto mismatched = [&](bool inViewWithout) {
            QStringList names;
            for (const GroupItemUI *item : dm()->groupItems()) {
                if (inView(item) == inViewWithout && built(item) != inViewWithout)
                    names.append(item->name());
            }
            return names;
        };
        QVERIFY(dm()->groupItems().last()->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(mismatched(true), QStringList(), PageFixture::Timeout);
        QCOMPARE(mismatched(false), QStringList());

        dm()->groupActionsMenuClicked(QStringLiteral("GroupActionsMenu::GroupViewEdit"));
        QVERIFY(waitForFill());
        QVERIFY(dm()->isGroupListEditMode());
        QTRY_COMPARE_WITH_TIMEOUT(mismatched(true), QStringList(), PageFixture::Timeout);
        QVERIFY(inView(dm()->groupItems().first()));
        QVERIFY(!inView(dm()->groupItems().last()));
        QCOMPARE(mismatched(false), QStringList());
        QVERIFY(dm()->groupItems().first()->viewButton()->isVisible());

        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY_WITH_TIMEOUT(built(dm()->groupItems().last()), PageFixture::Timeout);
        QVERIFY(dm()->groupItems().last()->viewButton()->isVisible());
        dm()->on_btnGroupListEditCancel_clicked();
    }

    // A load empties the list under the edit view: Apply then keeps the hidden groups it did not
    // show instead of storing an empty list, which would show every group again.
    void applyWhileALoadEmptiedTheList()
    {
        store(MySetting::HideIndexes, QStringLiteral("1,3"));
        QVERIFY(reopen());
        dm()->groupActionsMenuClicked(QStringLiteral("GroupActionsMenu::GroupViewEdit"));
        QVERIFY(waitForFill());
        QVERIFY(entry(QStringLiteral("hall"))->isHideMarked());
        QSignalSpy ready(dm(), &DM::ui_ready);
        // The read completes through the event loop: the list stays empty until then.
        dm()->processLoadData();
        QVERIFY(dm()->isLoadingData());
        QCOMPARE(shownOrder(), QStringList());
        dm()->on_btnGroupListEditApply_clicked();
        QCOMPARE(stored(MySetting::HideIndexes), QStringLiteral("1,3"));
        QVERIFY(ready.wait(PageFixture::Timeout));
        QVERIFY(waitForFill());
        QTRY_COMPARE_WITH_TIMEOUT(shownOrder(), (QStringList{"Lab", "Attic", "Court"}), PageFixture::Timeout);
    }

    // A deleted group leaves the stored positions of the others pointing at the same groups; with
    // the question answered No nothing changes.
    void deletedGroup_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("yes") << true << "2" << "3,0,1,2" << QStringList{"Court", "Lab", "Attic"};
        QTest::newRow("no") << false << "3" << "4,0,1,2,3" << QStringList{"Court", "Lab", "hall", "Attic"};
    }
    void deletedGroup()
    {
        QFETCH(bool, yes);
        QFETCH(QString, hidden);
        QFETCH(QString, sequence);
        QFETCH(QStringList, shown);
        store(MySetting::SortType, QStringLiteral("5"));
        store(MySetting::SeqIndexes, QStringLiteral("4,0,1,2,3"));
        store(MySetting::HideIndexes, QStringLiteral("3"));
        QVERIFY(reopen());
        _prompter.answerYes = yes;
        QSignalSpy saved(dm(), &DM::saveDataFinished);
        dm()->ui_onGroupItemDelete(QStringLiteral("hall"));
        if (yes)
            QVERIFY(saved.wait(PageFixture::Timeout));
        QVERIFY(waitForFill());
        QCOMPARE(stored(MySetting::HideIndexes), hidden);
        QCOMPARE(stored(MySetting::SeqIndexes), sequence);
        QTRY_COMPARE_WITH_TIMEOUT(shownOrder(), shown, PageFixture::Timeout);
    }

    // What the page's removal hook takes out of the selection: the group's own id (the
    // selection then falls back to All Devices when nothing stays), the others moved down.
    void selectionOfADeletedGroup_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("selMode");

        QTest::newRow("1 of 1,4") << "1,4" << "3" << "2";
        QTest::newRow("the last selected") << "1" << "" << "0";
        QTest::newRow("not selected") << "0,3" << "0,2" << "2";
        QTest::newRow("nothing selected") << "" << "" << "2";
    }
    void selectionOfADeletedGroup()
    {
        QFETCH(QString, selected);
        QFETCH(QString, left);
        QFETCH(QString, selMode);
        store(MySetting::SelMode, QStringLiteral("2"));
        store(MySetting::SelIndexes, selected);
        dm()->handleGroupListSelectionProcessDelete(dm()->groups().at(1), 1);
        QCOMPARE(stored(MySetting::SelIndexes), left);
        QCOMPARE(stored(MySetting::SelMode), selMode);
    }

    // A drag near the top or bottom tenth of a list taller than its viewport scrolls it; the
    // middle stops it; a list that fits never scrolls.
    void autoScroll_data()
    {
        QTest::addColumn<int>("contentsHeight");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("scrolling");

        QTest::newRow("top tenth") << 1000 << 5 << int(GroupScrollArea::e_Up) << true;
        QTest::newRow("bottom tenth") << 1000 << 195 << int(GroupScrollArea::e_Down) << true;
        QTest::newRow("middle") << 1000 << 100 << int(GroupScrollArea::e_None) << false;
        QTest::newRow("short contents") << 100 << 195 << int(GroupScrollArea::e_None) << false;
    }
    void autoScroll()
    {
        QFETCH(int, contentsHeight);
        QFETCH(int, y);
        QFETCH(int, direction);
        QFETCH(bool, scrolling);
        GroupScrollArea area;
        area.resize(120, 200);
        auto *contents = new QWidget;
        contents->setFixedSize(100, contentsHeight);
        area.setWidget(contents);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QScrollBar *bar = area.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int start = bar->value();
        // The points come in the contents' coordinates: the viewport's y plus the scrolled part.
        area.slot_onDragEnter();
        area.slot_onDragMove(QPoint(10, y - contents->y()));
        QCOMPARE(area.direction(), direction);
        QCOMPARE(area.isAutoScrolling(), scrolling);
        if (scrolling) {
            QTRY_VERIFY_WITH_TIMEOUT(direction == GroupScrollArea::e_Up ? bar->value() < start : bar->value() > start, 2000);
            area.slot_onDragMove(QPoint(10, 100 - contents->y()));
            QVERIFY(!area.isAutoScrolling());
        } else {
            QTest::qWait(3 * GroupScrollArea::StepMs);
            QCOMPARE(bar->value(), start);
        }
        area.slot_onDragEnd();
        QCOMPARE(area.direction(), int(GroupScrollArea::e_None));
        QVERIFY(!area.isAutoScrolling());
    }

    // The menu the page installs answers from the page's state and reaches its handlers.
    void menuOfThePage()
    {
        store(MySetting::HideIndexes, QStringLiteral("1,2"));
        QVERIFY(reopen());
        GroupActionsButton *button = dm()->groupActionsButton();
        QVERIFY(button->isEnabled());
        QCOMPARE(dm()->groupActionsMenuState(2), 3);
        QCOMPARE(dm()->groupActionsMenuState(3), 2);
        Q_EMIT button->onItemSelected(QStringLiteral("GroupActionsMenu::GroupViewCancelAllHidden"));
        QTRY_COMPARE_WITH_TIMEOUT(shownOrder().size(), 5, PageFixture::Timeout);
        QCOMPARE(stored(MySetting::HideIndexes), QString());
    }
};

QTEST_MAIN(tst_GroupListEdit)
#include "tst_grouplistedit.moc"
