/*
 * Checks a delegate that edits a table cell through a combo box of group names whose first entry
 * stands for no group. The names come from a global GroupNameSource, which is set before and
 * cleared after every test. The tests play the view's part themselves: createEditor builds the
 * box, setEditorData selects the stored group and setModelData writes the choice back, while spies
 * catch the signals sent around the edit.
 */
#include "widgets/groupcomboboxitemdelegate.h"

#include <memory>

#include <QComboBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// A fixed list in a known order. In the combo box each name sits one place further on, behind the
// unassigned entry: Lobby at 1, Hall B at 2.
struct FixedGroups final : GroupNameSource
{
    QStringList groupNames() const override
    {
        return {QStringLiteral("Lobby"), QStringLiteral("Hall B")};
    }
};

} // namespace

class tst_Group_ComboBoxItemDelegate : public QObject
{
    Q_OBJECT

    FixedGroups groups;

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every data row as well, so a test that changes the
    // source does not affect the next one.
    void init() { GroupNameSource::setInstance(&groups); }
    void cleanup() { GroupNameSource::setInstance(nullptr); }

    void editorOpensOnGroup_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("before");
        QTest::newRow("current group") << "Hall B" << 2 << "Hall B";
        QTest::newRow("unknown group") << "Gone" << 0 << "";
        // Names are compared with their case, so "lobby" is not the group "Lobby" and opens as
        // unassigned.
        QTest::newRow("case differs") << "lobby" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
        // The translated first item stored as a name must not read as a real group.
        QTest::newRow("the unassigned text") << "Unassigned Devices" << 0 << "";
    }

    void editorOpensOnGroup()
    {
        QFETCH(QString, stored);
        QFETCH(int, selected);
        QFETCH(QString, before);
        QTableWidget table(1, 1);
        table.setItem(0, 0, new QTableWidgetItem(stored));
        const QModelIndex index = table.model()->index(0, 0);
        Group_ComboBoxItemDelegate delegate;
        QSignalSpy beforeSpy(&delegate, &Group_ComboBoxItemDelegate::BeforeEdit);
        // Called directly, the delegate hands the editor to the test. Declared after the table,
        // the pointer deletes it first, before the viewport that is its parent could do so.
        std::unique_ptr<QWidget> editor(delegate.createEditor(table.viewport(), {}, index));
        auto *combo = qobject_cast<QComboBox *>(editor.get());
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("Unassigned Devices"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Lobby"));
        delegate.setEditorData(combo, index);
        QCOMPARE(combo->currentIndex(), selected);
        // value(0) gives an empty list if no signal came, which fails the comparison instead of
        // crashing. The inner parentheses keep the macro from splitting at the comma.
        QCOMPARE(beforeSpy.value(0), (QVariantList{0, before}));
    }

    void unassignedStoredEmpty_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("unassigned") << 0 << "";
        QTest::newRow("a group") << 1 << "Lobby";
    }

    void unassignedStoredEmpty()
    {
        QFETCH(int, chosen);
        QFETCH(QString, stored);
        QTableWidget table(1, 1);
        // The cell starts with a group that neither row chooses, so both rows prove a real change.
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Hall B")));
        const QModelIndex index = table.model()->index(0, 0);
        Group_ComboBoxItemDelegate delegate;
        QSignalSpy after(&delegate, &Group_ComboBoxItemDelegate::AfterEdit);
        std::unique_ptr<QWidget> editor(delegate.createEditor(table.viewport(), {}, index));
        auto *combo = static_cast<QComboBox *>(editor.get());
        delegate.setEditorData(combo, index);
        combo->setCurrentIndex(chosen);
        delegate.setModelData(combo, table.model(), index);
        // For the first entry the model gets an empty string, not the translated text shown in the
        // box, and AfterEdit reports the same value.
        QCOMPARE(table.item(0, 0)->text(), stored);
        QCOMPARE(after.value(0), (QVariantList{0, stored}));
    }

    void noSourceOffersOnlyUnassigned()
    {
        // Undoes what init() set; the delegate must cope with having no source and still offer the
        // unassigned entry.
        GroupNameSource::setInstance(nullptr);
        QTableWidget table(1, 1);
        Group_ComboBoxItemDelegate delegate;
        std::unique_ptr<QWidget> editor(delegate.createEditor(table.viewport(), {}, {}));
        QCOMPARE(static_cast<QComboBox *>(editor.get())->count(), 1);
    }
};

QTEST_MAIN(tst_Group_ComboBoxItemDelegate)
#include "tst_groupcomboboxitemdelegate.moc"
