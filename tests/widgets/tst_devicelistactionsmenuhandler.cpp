/*
 * Opens the column menu through its handler and checks which column list comes back. Each test
 * prepares a handler on a table, creates a MenuProbe with a callback and then calls exec(), which
 * blocks until the menu has closed. The callback gets the open menu and copies what it sees into
 * local variables, and the test compares those and the handler's columns() once exec() has
 * returned.
 */
#include "support/columnsmenu.h"
#include "support/menuprobe.h"

#include "widgets/devicelistactionsaction.h"
#include "widgets/devicelistactionsmenuhandler.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using ColumnStateList = DeviceListActionsMenu::ColumnStateList;

// The flag is true for a hidden column, which the menu shows as a checked button. One entry starts
// hidden, so a click that reset the others would be noticed.
const ColumnStateList kColumns{
    {QStringLiteral("IP Address"), false},
    {QStringLiteral("Device Name"), true},
    {QStringLiteral("Group"), false},
};

} // namespace

// The Hide/Show columns menu runs modally, so the tests drive it from inside its own event loop.
class tst_DeviceListActionsMenuHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A click hands the complete list back at once, in column order, with only the clicked
    // entry flipped, and closes the menu; the handler keeps that state afterwards.
    void aClickHandsBackTheWholeListAndCloses();
    void closingWithoutClickReturnsTheListUnchanged();
    void tableWithoutHideableColumnsShowsOnlyTheTitle();
};

void tst_DeviceListActionsMenuHandler::aClickHandsBackTheWholeListAndCloses()
{
    QTableWidget table;
    table.show();
    DeviceListActionsMenuHandler handler(&table);
    handler.setColumns(kColumns);
    // The position is in the table's own coordinates; the menu is expected at the same point
    // mapped to the screen.
    handler.setPosition(QPoint(15, 5));

    ColumnStateList seen;
    QStringList texts;
    QPoint menuAt;
    // Starts as true so that a callback that stops early cannot pass for a menu that closed.
    bool openAfterClick = true;
    // A failing QVERIFY or QCOMPARE in here leaves the lambda alone, not the test function, which
    // still goes on after exec(). The probe has to exist before exec() blocks.
    MenuProbe probe([&](QMenu *menu) {
        QVERIFY(menu);
        menuAt = menu->pos();
        const QList<QPushButton *> buttons = columnButtons(menu);
        // Must hold before the third button is taken by index below.
        QCOMPARE(buttons.size(), 3);
        for (QPushButton *button : buttons)
            texts.append(button->text() + (button->isChecked() ? QStringLiteral(" hidden") : QString()));
        QTest::mouseClick(buttons.at(2), Qt::LeftButton);
        // Read while exec() is still running, which proves that the click itself updates the list
        // and not the return of exec().
        seen = handler.columns();
        openAfterClick = menu->isVisible();
    });
    handler.exec();

    // Without an inspected menu the variables below would still hold their starting values.
    QVERIFY(probe.inspected);
    QVERIFY(!probe.timedOut);
    QCOMPARE(texts, QStringList({"IP Address", "Device Name hidden", "Group"}));
    QCOMPARE(menuAt, table.mapToGlobal(QPoint(15, 5)));
    const ColumnStateList clicked{{"IP Address", false}, {"Device Name", true}, {"Group", true}};
    QCOMPARE(seen, clicked);
    QVERIFY(!openAfterClick);
    QCOMPARE(handler.columns(), clicked);
}

void tst_DeviceListActionsMenuHandler::closingWithoutClickReturnsTheListUnchanged()
{
    QTableWidget table;
    DeviceListActionsMenuHandler handler(&table);
    handler.setColumns(kColumns);
    // The callback presses no button, so the menu ends without a choice.
    MenuProbe probe([](QMenu *menu) { QVERIFY(menu); });
    handler.exec();
    QVERIFY(probe.inspected);
    QVERIFY(!probe.timedOut);
    QCOMPARE(handler.columns(), kColumns);
}

void tst_DeviceListActionsMenuHandler::tableWithoutHideableColumnsShowsOnlyTheTitle()
{
    QTableWidget table;
    DeviceListActionsMenuHandler handler(&table);
    QString title;
    // Starting at -1 tells a menu that was not inspected from one that has no buttons.
    int buttons = -1;
    MenuProbe probe([&](QMenu *menu) {
        QVERIFY(menu);
        buttons = int(columnButtons(menu).size());
        if (auto *label = menu->findChild<QLabel *>(QStringLiteral("lbTitle")))
            title = label->text();
    });
    // The handler was given no columns, so its list is empty here and must still be empty
    // afterwards.
    handler.exec();
    QCOMPARE(buttons, 0);
    QCOMPARE(title, QStringLiteral("Hide/Show Columns"));
    QVERIFY(handler.columns().isEmpty());
}

QTEST_MAIN(tst_DeviceListActionsMenuHandler)
#include "tst_devicelistactionsmenuhandler.moc"
