/*
 * Drives the group and hub editor through its widgets, as a user would, and checks what becomes of
 * the devices, the groups and the warnings. Most tests follow one path: write a database, open a
 * page over it, show the editor with a group index or -1 for a new one, tick rows, type a name and
 * click OK. The click is answered at once by a warning or a close signal, while the changed group
 * texts arrive later through the event loop and are polled for. The page and the recorded warnings
 * are shared by the tests, so both are reset around every data row.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "core/messages.h"
#include "devicemanager/support/backendmanagerfixture.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupui.h"
#include "storage/group.h"
#include "support/pagefixture.h"

namespace {

using Info = Device::DeviceInfo;

// Stands in for the real prompter so that a warning ends up in a list a test can compare, and no
// dialog has to be answered. The window title is dropped; only the text is kept, in the order the
// warnings came.
class RecordingPrompter final : public WindowPrompter
{
public:
    void warning(QWidget *, const QString &, const QString &text) override { warnings.append(text); }
    QStringList warnings;
};

// Four stored devices: one in A, one in A and B, one in B, one in none.
const QList<StoredDevice> &fourDevices()
{
    // Built once and handed out by reference, so a test that needs other data copies the list
    // first. The order matters: hubView() gives hubs to the entries at 0 and 1, and
    // membersAfterReload() drops the entry at 2, which is SIMG3.
    static const QList<StoredDevice> devices = {
        {QStringLiteral("127.0.57.1"), QStringLiteral("SIMG1"), QStringLiteral("North"), QStringLiteral("A"), {}, {}},
        {QStringLiteral("127.0.57.2"), QStringLiteral("SIMG2"), QStringLiteral("South"), QStringLiteral("A | B"), {}, {}},
        {QStringLiteral("127.0.57.3"), QStringLiteral("SIMG3"), QStringLiteral("East"), QStringLiteral("B"), {}, {}},
        {QStringLiteral("127.0.57.4"), QStringLiteral("SIMG4"), QStringLiteral("West"), QString(), {}, {}},
    };
    return devices;
}

} // namespace

// The group editor over the real manager chain: the filters, the members it changes (several
// groups per device kept), names it refuses, a new group's members, the hub view, and requests
// the manager refuses.
class tst_GroupUI : public QObject
{
    Q_OBJECT

private:
    // Opened by the tests and closed in cleanup(). The helpers below reach through its dm without
    // a check, so they can be used only after openPage() has succeeded.
    PageFixture _page;
    // The page gets a pointer to this object in openPage(), so it has to stay alive for as long as
    // a page may warn.
    RecordingPrompter _prompter;

    // Looked up afresh on each call rather than kept, because every data row opens a new page. The
    // cast gives null when the sub page is not a GroupUI, which openPage() turns into a failed
    // test.
    GroupUI *editor() const { return qobject_cast<GroupUI *>(_page.dm->subPage(DMSubPageProvider::e_GroupEditor)); }
    // This helper and the next ones find widgets by object name. Renaming a widget in the editor
    // makes findChild() return null here, and the callers use the result unchecked.
    QTableWidget *table() const { return editor()->findChild<QTableWidget *>(QStringLiteral("tableWidget")); }
    QComboBox *filter() const { return editor()->findChild<QComboBox *>(QStringLiteral("cbFilter")); }
    QLineEdit *field(const char *name) const { return editor()->findChild<QLineEdit *>(QLatin1String(name)); }
    void clickOk() { editor()->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click(); }

    // Returns false when the database can't be written, the page doesn't open or there is no
    // editor, so callers wrap it in QVERIFY. The hubs come second and the devices last, which lets
    // most tests name just their groups.
    bool openPage(const QStringList &groups, const QStringList &hubs = {}, const QList<StoredDevice> &devices = fourDevices())
    {
        // The database has to be written before the page opens, since the page loads from it; the
        // short circuit keeps a failed write from opening anything.
        if (!PageFixture::writeDatabase(groups, hubs, devices) || !_page.open(int(devices.size())))
            return false;
        _page.dm->setPrompter(&_prompter);
        return editor() != nullptr;
    }
    // Gives the index that ui_showGroupUI() expects. The -1 for an unknown name is also what opens
    // the editor for a new group, so a misspelt name would test the wrong mode without failing
    // here. The list depends on the view: with groups A, B and a hub stored, refusedNames() counts
    // 2 entries, while hubView() finds "Hub 1" after enterHubMode(). An index must therefore be
    // fetched in the mode it is used in.
    int groupIndex(const QString &name) const
    {
        const QList<Group *> groups = _page.dm->groups();
        for (int i = 0; i < groups.size(); ++i) {
            if (groups.at(i)->info()->value(Group::e_Name) == name)
                return i;
        }
        return -1;
    }
    // The listed IDs, sorted, with a "+" for a checked row.
    QStringList rows() const
    {
        // Reads the table itself, so a row counts as listed as long as it exists, even if it were
        // hidden; the filters are expected to take rows out. Both cells of a row must have an
        // item.
        QStringList listed;
        for (int row = 0; row < table()->rowCount(); ++row) {
            const bool checked = table()->item(row, GroupUI::e_CheckColumn)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
            listed.append(table()->item(row, GroupUI::e_IdColumn)->text() + (checked ? QStringLiteral("+") : QString()));
        }
        // Sorting makes the result independent of the table's own order. The IDs have equal length
        // and differ before the "+", so the mark doesn't disturb the order.
        listed.sort();
        return listed;
    }
    // Sets the check state through the item's data instead of a mouse click. An ID that is not
    // listed changes nothing and reports nothing, so the filter has to show a row before it can be
    // ticked.
    void setChecked(const QString &id, bool checked)
    {
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (table()->item(row, GroupUI::e_IdColumn)->text() == id)
                table()->item(row, GroupUI::e_CheckColumn)->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    static QString goneText(const QStringList &gone)
    {
        return GroupUI::tr("These devices are no longer listed and were left unchanged: %1").arg(gone.join(QStringLiteral(", ")));
    }
    // Reads the live device, not the database. The device must exist, as the result of
    // deviceById() is used unchecked; membersAfterReload() has its own lookup because there a
    // device may be absent. Hub tests pass the hub field instead of the default.
    QString groupsOf(const QString &id, int field = Info::e_Device_Group) const
    {
        return _page.deviceById(id)->getInfo(field);
    }

private Q_SLOTS:
    // Qt Test runs this once before the first test and cleanupTestCase() once after the last,
    // while init() and cleanup() surround each data row.
    void initTestCase() { PageFixture::setUpSuite(nullptr); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    void init() { _prompter.warnings.clear(); }
    // Runs after a failed row too, so an early return from a QVERIFY doesn't leave a page open for
    // the next one.
    void cleanup() { _page.close(); }

    // The filter index counts all devices as 0, this group as 1, other groups as 2, unassigned as
    // 3 and search as 4. The expected rows are in the sorted form that rows() returns.
    void filters_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("edit: all") << false << 0 << QString() << QStringList{"SIMG1+", "SIMG2+", "SIMG3", "SIMG4"};
        QTest::newRow("edit: this group") << false << 1 << QString() << QStringList{"SIMG1+", "SIMG2+"};
        // SIMG2 is in "A | B" but is missing from this list: being a member of the edited group
        // outweighs its other groups.
        QTest::newRow("edit: other groups") << false << 2 << QString() << QStringList{"SIMG3"};
        QTest::newRow("edit: unassigned") << false << 3 << QString() << QStringList{"SIMG4"};
        QTest::newRow("edit: search, empty") << false << 4 << QString() << QStringList{"SIMG1+", "SIMG2+", "SIMG3", "SIMG4"};
        // "b" occurs in the group texts "A | B" and "B" and in no ID, name or address, so a match
        // can come only from the group column, with case ignored.
        QTest::newRow("edit: search by group, any case") << false << 4 << QStringLiteral("b") << QStringList{"SIMG2+", "SIMG3"};
        QTest::newRow("edit: search by name") << false << 4 << QStringLiteral("wes") << QStringList{"SIMG4"};
        QTest::newRow("edit: search by address") << false << 4 << QStringLiteral(".57.3") << QStringList{"SIMG3"};
        QTest::newRow("create: all, none checked") << true << 0 << QString() << QStringList{"SIMG1", "SIMG2", "SIMG3", "SIMG4"};
        // A group that doesn't exist yet has no members, so this filter lists nothing.
        QTest::newRow("create: this group") << true << 1 << QString() << QStringList();
    }
    void filters()
    {
        QFETCH(bool, isNew);
        QFETCH(int, filterIndex);
        QFETCH(QString, search);
        QFETCH(QStringList, rows);
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}));
        _page.dm->ui_showGroupUI(isNew ? -1 : groupIndex(QStringLiteral("A")));
        QCOMPARE(_page.dm->shownSubPage(), editor());
        const QString title = editor()->findChild<QLabel *>(QStringLiteral("label_Title"))->text();
        QCOMPARE(title, isNew ? GroupUI::tr("Create New Group") : GroupUI::tr("Edit Group") + QStringLiteral(" - [A]"));
        QCOMPARE(filter()->itemText(1), GroupUI::tr("Devices of this Group"));
        QLineEdit *searchField = field("leContentSearch");
        // Leaves text in the search field first, so that the emptying checked below has something
        // to remove.
        filter()->setCurrentIndex(GroupUI::e_Search);
        searchField->setText(QStringLiteral("left over"));
        // Setting a combo box to the index it already has emits no change signal. For the search
        // row the index therefore goes from 4 to 0 and back to 4; for row 1 it goes from 4 to 1,
        // and the second call does nothing.
        filter()->setCurrentIndex(filterIndex == GroupUI::e_Search ? GroupUI::e_AllDevices : filterIndex);
        filter()->setCurrentIndex(filterIndex);
        // A filter change empties the search; the field shows only for the search filter.
        QCOMPARE(searchField->text(), QString());
        // isHidden() tells whether the field itself was hidden, whereas isVisible() would also
        // depend on its parents being on screen.
        QCOMPARE(searchField->isHidden(), filterIndex != GroupUI::e_Search);
        searchField->setText(search);
        // The fetched column shadows the method of the same name, hence the explicit this.
        QCOMPARE(this->rows(), rows);
    }

    // OK in edit mode: joining, leaving and renaming edit the one name in each device's group
    // list; members the filter hid follow the new name.
    void memberChanges_data()
    {
        // The column "after" holds the group texts of SIMG1 to SIMG4 in that order, so every row
        // also states which devices must stay as they were.
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QStringList>("check");
        QTest::addColumn<QStringList>("uncheck");
        QTest::addColumn<QStringList>("after");

        // A joined name goes to the end: SIMG3 had "B" and gets "B | A".
        QTest::newRow("join from another group") << "A" << 0 << QStringList{"SIMG3"} << QStringList()
                                                 << QStringList{"A", "A | B", "B | A", ""};
        QTest::newRow("leave, other group kept") << "A" << 0 << QStringList() << QStringList{"SIMG2"}
                                                 << QStringList{"A", "B", "B", ""};
        QTest::newRow("leave the only group") << "A" << 0 << QStringList() << QStringList{"SIMG1"}
                                              << QStringList{"", "A | B", "B", ""};
        QTest::newRow("unchecked non-member unchanged") << "A" << 0 << QStringList() << QStringList{"SIMG4"}
                                                        << QStringList{"A", "A | B", "B", ""};
        // Filter 3 lists only SIMG4, so the members SIMG1 and SIMG2 have no row when OK is
        // clicked. They must still go from "A" to "D" and from "A | B" to "D | B".
        QTest::newRow("renamed, members hidden by the filter") << "D" << 3 << QStringList() << QStringList()
                                                               << QStringList{"D", "D | B", "B", ""};
        QTest::newRow("renamed and joined") << "D" << 0 << QStringList{"SIMG4"} << QStringList()
                                            << QStringList{"D", "D | B", "B", "D"};
    }
    void memberChanges()
    {
        QFETCH(QString, newName);
        QFETCH(int, filterIndex);
        QFETCH(QStringList, check);
        QFETCH(QStringList, uncheck);
        QFETCH(QStringList, after);
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}));
        _page.dm->ui_showGroupUI(groupIndex(QStringLiteral("A")));
        // The filter comes before the ticks, because setChecked() reaches listed rows only.
        filter()->setCurrentIndex(filterIndex);
        for (const QString &id : check)
            setChecked(id, true);
        for (const QString &id : uncheck)
            setChecked(id, false);
        field("lineEdit_name")->setText(newName);
        field("lineEdit_description")->setText(QStringLiteral("described"));
        // The spy has to exist before the click, since the signal is counted directly after it,
        // with no wait.
        QSignalSpy closed(editor(), &GroupUI::myClose);
        clickOk();
        QVERIFY2(_prompter.warnings.isEmpty(), qPrintable(_prompter.warnings.join(';')));
        QCOMPARE(closed.count(), 1);
        // The second argument is true when OK went through; groupLeavesWhileOpen() expects false
        // when there was nothing left to edit.
        QVERIFY(closed.constFirst().at(1).toBool());
        // A lambda, so that the polling below reads all four devices anew on each try. Comparing
        // them together also catches a change to a device that should have been left alone.
        const auto groupTexts = [this] {
            QStringList texts;
            for (const QString id : {"SIMG1", "SIMG2", "SIMG3", "SIMG4"})
                texts.append(groupsOf(id));
            return texts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(groupTexts(), after, PageFixture::Timeout);
        // The group's own change is waited for apart from its members' changes. The index is
        // tested first because a renamed group may not be found yet, and at(-1) would be out of
        // range.
        QTRY_VERIFY_WITH_TIMEOUT(groupIndex(newName) >= 0 && _page.dm->groups().at(groupIndex(newName))->info()->value(
                                     Group::e_Description) == QLatin1String("described"),
                                 PageFixture::Timeout);
    }

    // Names refused before anything is sent; the panel keeps what was typed.
    void refusedNames_data()
    {
        // An empty warning marks the row in which the name is accepted.
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");

        QTest::newRow("blank") << true << QStringLiteral("   ") << GroupUI::tr("Group Name field empty.");
        // "|" separates the names within a device's group text, as in "A | B", so a name
        // containing it would read back as two groups.
        QTest::newRow("separator") << true << QStringLiteral("A|C") << Messages::getInstance()->get(84);
        QTest::newRow("create: taken") << true << QStringLiteral("B") << GroupUI::tr("Group already exists.");
        // Groups and hubs share one set of names: a hub's name is refused for a group although the
        // group view doesn't list it.
        QTest::newRow("create: taken by a hub") << true << QStringLiteral("Hub 1") << GroupUI::tr("Group already exists.");
        QTest::newRow("edit: renamed to a taken one") << false << QStringLiteral("B") << GroupUI::tr("Group already exists.");
        // The group's own name must not count as taken, otherwise a group could not be edited
        // without renaming it.
        QTest::newRow("edit: unchanged name") << false << QStringLiteral("A") << QString();
    }
    void refusedNames()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("Hub 1")}));
        _page.dm->ui_showGroupUI(isNew ? -1 : groupIndex(QStringLiteral("A")));
        // Members a refused new group would have taken stay where they are.
        setChecked(QStringLiteral("SIMG4"), true);
        field("lineEdit_name")->setText(name);
        QSignalSpy closed(editor(), &GroupUI::myClose);
        clickOk();
        QCOMPARE(_prompter.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(closed.count(), warning.isEmpty() ? 1 : 0);
        if (warning.isEmpty()) {
            // The accepted row proves that the tick on SIMG4 does take effect, which gives meaning
            // to the empty group text expected in the refused rows.
            QTRY_COMPARE_WITH_TIMEOUT(groupsOf(QStringLiteral("SIMG4")), QStringLiteral("A"), PageFixture::Timeout);
            return;
        }
        // Compared with the name exactly as typed, so the three spaces of the blank row must
        // survive untrimmed.
        QCOMPARE(field("lineEdit_name")->text(), name);
        QVERIFY(!editor()->isHidden());
        QCOMPARE(groupsOf(QStringLiteral("SIMG4")), QString());
        // A and B only: the stored hub is not part of this list in the group view.
        QCOMPARE(_page.dm->groups().size(), 2);
    }

    // A new group's members join once the group exists.
    void newGroupMembers()
    {
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}));
        _page.dm->ui_showGroupUI(-1);
        setChecked(QStringLiteral("SIMG2"), true);
        setChecked(QStringLiteral("SIMG4"), true);
        field("lineEdit_name")->setText(QStringLiteral("New"));
        clickOk();
        QVERIFY2(_prompter.warnings.isEmpty(), qPrintable(_prompter.warnings.join(';')));
        QTRY_COMPARE_WITH_TIMEOUT(groupsOf(QStringLiteral("SIMG4")), QStringLiteral("New"), PageFixture::Timeout);
        // Compared without a further wait, so SIMG2 has to be changed by the time SIMG4 is. The
        // new name is appended after the two groups it already had.
        QCOMPARE(groupsOf(QStringLiteral("SIMG2")), QStringLiteral("A | B | New"));
        QVERIFY(groupIndex(QStringLiteral("New")) >= 0);
        // Reads the saved records, which the caller owns and has to delete. The text is copied out
        // first, so it stays valid after the records are gone; an unknown ID gives an empty text.
        const auto savedGroupOf = [](const QString &id) {
            const QList<Device::DeviceInfo *> records = PageFixture::savedDevices();
            QString text;
            for (const Device::DeviceInfo *record : records) {
                if (record->value(Info::e_Device_ID) == id)
                    text = record->value(Info::e_Device_Group);
            }
            qDeleteAll(records);
            return text;
        };
        // Polled on its own, because a live device showing the new group doesn't prove that the
        // record has been saved.
        QTRY_COMPARE_WITH_TIMEOUT(savedGroupOf(QStringLiteral("SIMG4")), QStringLiteral("New"), PageFixture::Timeout);
    }

    // Two groups made one after the other before the manager answered the first: each keeps its
    // own members.
    void twoNewGroupsBeforeTheFirstAnswer()
    {
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}));
        // Runs the whole dialog for one group without returning to the event loop in between to
        // wait for an answer.
        const auto create = [this](const QString &name, const QString &member) {
            _page.dm->ui_showGroupUI(-1);
            setChecked(member, true);
            field("lineEdit_name")->setText(name);
            clickOk();
        };
        create(QStringLiteral("First"), QStringLiteral("SIMG4"));
        // Makes sure the first request is still pending when the second group is made. Without
        // this the test could pass while the two never overlapped.
        QVERIFY(_page.dm->hasQueuedRequests());
        create(QStringLiteral("Second"), QStringLiteral("SIMG3"));
        QVERIFY2(_prompter.warnings.isEmpty(), qPrintable(_prompter.warnings.join(';')));
        // The groups get different members, so a mix-up would show: SIMG3 keeps "B" and gains
        // "Second", and SIMG4, which had no group, gets just "First".
        QTRY_COMPARE_WITH_TIMEOUT(groupsOf(QStringLiteral("SIMG3")), QStringLiteral("B | Second"), PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(groupsOf(QStringLiteral("SIMG4")), QStringLiteral("First"), PageFixture::Timeout);
        QVERIFY(groupIndex(QStringLiteral("First")) >= 0);
        QVERIFY(groupIndex(QStringLiteral("Second")) >= 0);
    }

    // A device deleted while the panel is open: its row is said to be gone, the others still
    // change.
    void deviceGoneWhileOpen()
    {
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}));
        _page.dm->ui_showGroupUI(groupIndex(QStringLiteral("A")));
        setChecked(QStringLiteral("SIMG4"), true);
        // A QPointer turns null when its object is destroyed, so the wait below ends when the
        // device is really freed and not merely asked to go.
        const QPointer<Device> gone = _page.deviceById(QStringLiteral("SIMG1"));
        QVERIFY(_page.dm->requestRemoveDevice(gone));
        QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), PageFixture::Timeout);
        // The table still holds the row of the deleted device. That stale, ticked row is what OK
        // has to cope with.
        QCOMPARE(table()->rowCount(), 4);
        QSignalSpy closed(editor(), &GroupUI::myClose);
        clickOk();
        QCOMPARE(_prompter.warnings, QStringList{goneText({QStringLiteral("SIMG1 (127.0.57.1)")})});
        // A vanished device gives a warning but doesn't keep the editor open, unlike a refused
        // name.
        QCOMPARE(closed.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(groupsOf(QStringLiteral("SIMG4")), QStringLiteral("A"), PageFixture::Timeout);
        QCOMPARE(groupsOf(QStringLiteral("SIMG2")), QStringLiteral("A | B"));
    }

    // A reload while the editor is open frees every device and makes each anew, often at an
    // address another one had; a rewritten database may drop one. The rows still name the devices
    // they showed: ticks and unticks made before or after the reload change exactly those devices,
    // and a ticked row whose device did not come back is said, not dropped.
    void membersAfterReload_data()
    {
        // "tickFirst" puts the ticks before or after the reload, and "dropEast" leaves SIMG3 out
        // of the rewritten database. "after" again lists SIMG1 to SIMG4, with an empty text for a
        // device that is not there.
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("tickFirst");
        QTest::addColumn<bool>("dropEast");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("warnings");

        // Result of the ticks on group A: SIMG1 stays, SIMG2 leaves and keeps "B", SIMG3 turns "B"
        // into "B | A", and SIMG4 gets "A".
        const QStringList all{"A", "B", "B | A", "A"};
        const QStringList gone{goneText({QStringLiteral("SIMG3 (127.0.57.3)")})};
        QTest::newRow("ticked before the reload") << false << true << false << all << QStringList();
        QTest::newRow("ticked after the reload") << false << false << false << all << QStringList();
        QTest::newRow("a ticked device not reloaded") << false << false << true << QStringList{"A", "B", "", "A"} << gone;
        // For a new group the untick of SIMG2 changes nothing, as no row starts out ticked, so it
        // keeps "A | B".
        QTest::newRow("create: ticked before the reload")
            << true << true << false << QStringList{"A", "A | B", "B | New", "New"} << QStringList();
        QTest::newRow("create: a ticked device not reloaded")
            << true << true << true << QStringList{"A", "A | B", "", "New"} << gone;
    }
    void membersAfterReload()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, tickFirst);
        QFETCH(bool, dropEast);
        QFETCH(QStringList, after);
        QFETCH(QStringList, warnings);
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}));
        DM *dm = _page.dm.get();
        _page.dm->ui_showGroupUI(isNew ? -1 : groupIndex(QStringLiteral("A")));
        if (isNew)
            field("lineEdit_name")->setText(QStringLiteral("New"));
        // One untick and two ticks, with a different result for each device, so a row that acted
        // on the wrong device would show up in the texts.
        const auto tick = [this] {
            setChecked(QStringLiteral("SIMG2"), false);
            setChecked(QStringLiteral("SIMG3"), true);
            setChecked(QStringLiteral("SIMG4"), true);
        };
        if (tickFirst)
            tick();
        // Taken before the reload, as tracking pointers, to find out when the devices the rows
        // were built from are gone.
        QList<QPointer<Device>> before;
        for (Device *device : dm->deviceList())
            before.append(device);
        // A copy, so that removing an entry doesn't alter the list the other tests share.
        QList<StoredDevice> stored = fourDevices();
        if (dropEast)
            stored.removeAt(2);
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("A"), QStringLiteral("B")}, {}, stored));
        // A reload makes its devices before it frees the old ones (on a later pass of the event
        // loop), so the second one is what may hand the rows' addresses out again; under the
        // sanitizer's quarantine none come back and the rows then name no device at all.
        for (int reload = 0; reload < 2; ++reload) {
            // A new spy for each round, created before the timer starts, so that a signal from the
            // earlier round can't satisfy the wait.
            QSignalSpy loaded(dm, &DM::ui_ready);
            dm->startLoadTimer(0);
            QVERIFY(loaded.wait(PageFixture::Timeout));
            // The list holds the devices of the first load only. The first round really waits
            // here; in the second they are already null and the check passes at once.
            QTRY_VERIFY_WITH_TIMEOUT(std::all_of(before.cbegin(), before.cend(),
                                                 [](const QPointer<Device> &device) { return device.isNull(); }),
                                     PageFixture::Timeout);
        }
        // Confirms that the rewritten database was loaded: 4 devices, or 3 when SIMG3 was dropped.
        QCOMPARE(dm->deviceList().size(), stored.size());
        if (!tickFirst)
            tick();
        QSignalSpy closed(editor(), &GroupUI::myClose);
        clickOk();
        QCOMPARE(closed.count(), 1);
        QVERIFY(closed.constFirst().at(1).toBool());
        QCOMPARE(_prompter.warnings, warnings);
        const auto groupTexts = [this] {
            QStringList texts;
            for (const QString id : {"SIMG1", "SIMG2", "SIMG3", "SIMG4"}) {
                // The null check is needed for SIMG3, which doesn't exist after the reload when it
                // was dropped.
                const Device *device = _page.deviceById(id);
                texts.append(device ? device->getInfo(Info::e_Device_Group) : QString());
            }
            return texts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(groupTexts(), after, PageFixture::Timeout);
        // The texts can match while requests are still queued. Comparing again once the queue is
        // empty catches a late answer that changes a device after all.
        QTRY_VERIFY_WITH_TIMEOUT(!dm->hasQueuedRequests(), PageFixture::Timeout);
        QCOMPARE(groupTexts(), after);
        if (isNew)
            QVERIFY(groupIndex(QStringLiteral("New")) >= 0);
    }

    // The edited group leaves while the editor is open: the backend's difference poll deletes it
    // (past the page's own requests), or a reload frees every group and makes them anew. OK then
    // works on the group that bears the name now, or says that none does and sends nothing.
    void groupLeavesWhileOpen_data()
    {
        QTest::addColumn<bool>("reload");

        QTest::newRow("deleted by the difference poll") << false;
        QTest::newRow("made anew by a reload") << true;
    }
    void groupLeavesWhileOpen()
    {
        QFETCH(bool, reload);
        QVERIFY(openPage({QStringLiteral("A"), QStringLiteral("B")}));
        DM *dm = _page.dm.get();
        _page.dm->ui_showGroupUI(groupIndex(QStringLiteral("A")));
        // A tick and a description give OK something to send, so that sending nothing in the
        // deleted case is a real result.
        setChecked(QStringLiteral("SIMG4"), true);
        field("lineEdit_description")->setText(QStringLiteral("described"));
        if (reload) {
            QSignalSpy loaded(dm, &DM::ui_ready);
            dm->startLoadTimer(0);
            QVERIFY(loaded.wait(PageFixture::Timeout));
        } else {
            Group *group = dm->groups().at(groupIndex(QStringLiteral("A")));
            // The qualified call runs DeviceManager's own version and bypasses virtual dispatch,
            // so an override in DM would not take part in the removal.
            dm->DeviceManager::processRemoveRequest(dm->takePendingResult(group, DeviceManager::e_RemoveRequest, true));
        }
        // The manager frees what left on a later pass of the event loop.
        bool passed = false;
        // A zero timer fires only once control is back in the event loop, which the wait below
        // provides. With dm as context the call is dropped if dm is destroyed first.
        QTimer::singleShot(0, dm, [&passed] { passed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(passed, PageFixture::Timeout);
        QSignalSpy closed(editor(), &GroupUI::myClose);
        clickOk();
        QCOMPARE(closed.count(), 1);
        if (reload) {
            QVERIFY2(_prompter.warnings.isEmpty(), qPrintable(_prompter.warnings.join(';')));
            // Looks the group up by name on every try, since the object from before the reload is
            // gone. An absent group gives an empty text instead of an index out of range.
            const auto description = [this, dm] {
                const int index = groupIndex(QStringLiteral("A"));
                return index < 0 ? QString() : dm->groups().at(index)->info()->value(Group::e_Description);
            };
            QTRY_COMPARE_WITH_TIMEOUT(description(), QStringLiteral("described"), PageFixture::Timeout);
            return;
        }
        QCOMPARE(_prompter.warnings, QStringList{GroupUI::tr("The group no longer exists.")});
        QVERIFY(!closed.constFirst().at(1).toBool());
        // Together with the unchanged SIMG4 below, this shows that neither the group's edit nor
        // the ticked member was sent.
        QVERIFY(!dm->hasQueuedRequests());
        QCOMPARE(groupIndex(QStringLiteral("A")), -1);
        QCOMPARE(groupsOf(QStringLiteral("SIMG4")), QString());
    }

    // The hub view: its texts, and a hub's members in the hub field.
    void hubView()
    {
        QList<StoredDevice> devices = fourDevices();
        devices[0].hub = QStringLiteral("Hub 1");
        devices[1].hub = QStringLiteral("Hub 2");
        QVERIFY(openPage({QStringLiteral("A")}, {QStringLiteral("Hub 1"), QStringLiteral("Hub 2")}, devices));
        // The view has to be switched before the editor is shown, because its title, filter texts
        // and rows depend on the mode.
        _page.dm->enterHubMode();
        _page.dm->ui_showGroupUI(-1);
        QCOMPARE(editor()->findChild<QLabel *>(QStringLiteral("label_Title"))->text(), GroupUI::tr("Create New Hub"));
        QCOMPARE(filter()->itemText(2), GroupUI::tr("Devices of other Hubs"));
        const QStringList listed = rows();
        QVERIFY(!listed.isEmpty());
        // Closes the editor without accepting, so that the next call opens it anew for a stored
        // hub.
        _page.dm->ui_onSubDialogClose(QStringLiteral("Group"), false);

        _page.dm->ui_showGroupUI(groupIndex(QStringLiteral("Hub 1")));
        QCOMPARE(editor()->findChild<QLabel *>(QStringLiteral("label_Title"))->text(),
                 GroupUI::tr("Edit Hub") + QStringLiteral(" - [Hub 1]"));
        QCOMPARE(table()->horizontalHeaderItem(GroupUI::e_GroupColumn)->text(), GroupUI::tr("Hub"));
        // SIMG3 and SIMG4 have no hub and are not listed here. The extra parentheses keep the
        // macro from splitting the braced list at its comma.
        QCOMPARE(rows(), (QStringList{"SIMG1+", "SIMG2"}));
        setChecked(QStringLiteral("SIMG1"), false);
        setChecked(QStringLiteral("SIMG2"), true);
        clickOk();
        // A device has one hub at most, so SIMG2 goes from "Hub 2" to "Hub 1" and doesn't collect
        // both. SIMG1 is left with none.
        QTRY_COMPARE_WITH_TIMEOUT(groupsOf(QStringLiteral("SIMG2"), Info::e_Device_ZpLiveHub), QStringLiteral("Hub 1"),
                                  PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(groupsOf(QStringLiteral("SIMG1"), Info::e_Device_ZpLiveHub), QString(), PageFixture::Timeout);
        // The group field must be untouched by a change of hub.
        QCOMPARE(groupsOf(QStringLiteral("SIMG2")), QStringLiteral("A | B"));
    }

    // The editor's device list opens at its top, for a new or a stored group or hub, and again
    // after the list was scrolled the last time it was open.
    void listOpensAtTheTop_data()
    {
        QTest::addColumn<bool>("hubs");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("new group") << false << true;
        QTest::newRow("stored group") << false << false;
        QTest::newRow("new hub") << true << true;
        QTest::newRow("stored hub") << true << false;
    }
    void listOpensAtTheTop()
    {
        QFETCH(bool, hubs);
        QFETCH(bool, isNew);
        QList<StoredDevice> devices;
        // Sixty devices make the list longer than its viewport. Odd numbers are in A and multiples
        // of three in the hub, so both views have members and non-members. The IDs are padded to
        // two digits, from SIMT01 to SIMT60.
        for (int i = 1; i <= 60; ++i) {
            devices.append({QStringLiteral("127.0.58.%1").arg(i), QStringLiteral("SIMT%1").arg(i, 2, 10, QLatin1Char('0')),
                            QStringLiteral("Room %1").arg(i), i % 2 ? QStringLiteral("A") : QString(),
                            i % 3 ? QString() : QStringLiteral("Hub 1"), {}});
        }
        QVERIFY(openPage({QStringLiteral("A")}, {QStringLiteral("Hub 1")}, devices));
        if (hubs)
            _page.dm->enterHubMode();
        const int index = isNew ? -1 : groupIndex(hubs ? QStringLiteral("Hub 1") : QStringLiteral("A"));
        // The first pass checks a fresh list and leaves it scrolled to the end; the second checks
        // that this position isn't kept.
        for (int opening = 0; opening < 2; ++opening) {
            _page.dm->ui_showGroupUI(index);
            QCOMPARE(_page.dm->shownSubPage(), editor());
            QScrollBar *bar = table()->verticalScrollBar();
            // The scroll range is known only after the layout has run. With a maximum of 0 the bar
            // would stand at 0 anyway and the comparison would prove nothing.
            QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, PageFixture::Timeout);
            // Lets work that is still queued run first, as it could move the list after the range
            // was set.
            QCoreApplication::processEvents();
            QCOMPARE(bar->value(), 0);
            bar->setValue(bar->maximum());
            _page.dm->ui_onSubDialogClose(QStringLiteral("Group"), false);
        }
    }

    // Without the write right on the backend's data the editor says so and stays open.
    void refusedRequestKeepsThePanel()
    {
        _page.close();
        // The one right set to 0 is DataCtrlW. The backend is declared before the page, so the
        // page is destroyed first and never outlives what it talks to.
        BackendManagerFixture backend(QStringLiteral("DevCtrlR:1,DevCtrlW:1,DataCtrlR:1,DataCtrlW:0"));
        QVERIFY(backend.isReady());
        const PageFixture::OwnedPage page = _page.openOverBackend(&_prompter);
        QVERIFY(page);
        page->ui_showGroupUI(-1);
        // The helpers such as editor() and field() go through _page.dm, but this page is owned
        // locally, so its widgets are looked up by hand.
        auto *panel = qobject_cast<GroupUI *>(page->subPage(DMSubPageProvider::e_GroupEditor));
        QVERIFY(panel);
        panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(QStringLiteral("Refused"));
        QSignalSpy closed(panel, &GroupUI::myClose);
        panel->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        QCOMPARE(_prompter.warnings,
                 QStringList{Messages::getInstance()->get(79) + QStringLiteral(": ") + Messages::getInstance()->get(44)});
        // The refusal comes in while the click is handled, so no wait is needed to see that the
        // editor stayed open.
        QCOMPARE(closed.count(), 0);
        QVERIFY(page->groups().isEmpty());
    }

    // Covers the text rule alone, with no page or database: current text, old and new name, tick
    // and hub flag go in, and the device's new text comes out.
    void memberText_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hub");
        QTest::addColumn<QString>("text");

        QTest::newRow("join none") << "" << "A" << "A" << true << false << "A";
        QTest::newRow("join, others kept") << "B | C" << "A" << "A" << true << false << "B | C | A";
        // The new name takes the old one's place in the middle; it isn't removed and appended.
        QTest::newRow("rename in place") << "B | A | C" << "A" << "D" << true << false << "B | D | C";
        // The device already had "D", so renaming "A" to it must leave a single "D" and not "D |
        // D".
        QTest::newRow("rename onto a held name") << "A | D" << "A" << "D" << true << false << "D";
        QTest::newRow("leave") << "B | A" << "A" << "A" << false << false << "B";
        QTest::newRow("hub: join replaces") << "H1" << "H2" << "H2" << true << true << "H2";
        QTest::newRow("hub: leave own") << "H2" << "H2" << "H2" << false << true << "";
        // An unticked row clears the hub only if the device is in the edited one. Here H2 is
        // edited and the device is in H1, so it stays there.
        QTest::newRow("hub: leave other kept") << "H1" << "H2" << "H2" << false << true << "H1";
    }
    void memberText()
    {
        QFETCH(QString, current);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(bool, checked);
        QFETCH(bool, hub);
        QFETCH(QString, text);
        QCOMPARE(GroupUI::memberText(current, oldName, newName, checked, hub), text);
    }
};

// Supplies main() with the application object that the widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_GroupUI)
#include "tst_groupui.moc"
