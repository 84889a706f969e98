/*
 * Opens the two drop-down buttons and checks their captions, sizes, rows and the signals or keys
 * that come out of them. Tests that need an open menu pass a lambda to whileMenuOpen, which hands
 * it the QMenu; menuPanel then finds the panel inside so its controls can be clicked from code.
 * Results that only settle once the menu has closed are kept in locals and checked after the
 * lambda. The reader tests expect signals directly, while the action tests wait for the key with
 * QTRY_COMPARE.
 */
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "credentials/rfidcredentialsactionsbutton.h"
#include "credentials/rfidreaderactionsbutton.h"
#include "support/menubuttondriver.h"

namespace {

using namespace __ModeratorCredentialsUI;
using namespace __RfidCredentialsActionsMenu;

// The row texts of the reader panel, top to bottom.
QStringList rowTexts(_RfidReaderActionsWidget *panel)
{
    QStringList texts;
    for (int i = 0; i < panel->rows()->count(); ++i) {
        // Items without a QPushButton, such as a spacer, give null here and are left out. The New
        // button sits in the same layout, so its text is part of the list.
        if (auto *button = qobject_cast<QPushButton *>(panel->rows()->itemAt(i)->widget()))
            texts << button->text();
    }
    return texts;
}

// Passed to the button as function and context pairs, which is why both functions are static and
// take a void pointer. They read the lists at each call, so a test can change the lists while the
// menu is open. An id in neither list is enabled and shown. The object has to outlive the button
// that holds its address.
struct Predicates
{
    QList<int> disabled;
    QList<int> hidden;
    static bool enabled(void *context, int id) { return !static_cast<Predicates *>(context)->disabled.contains(id); }
    static bool shown(void *context, int id) { return !static_cast<Predicates *>(context)->hidden.contains(id); }
};

} // namespace

// The two drop-down buttons of the credentials page: the RFID readers and the actions on an RFID
// login list.
class tst_RfidMenuButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readerCaptionAndSize_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        // The heights fit 22 for each row, New included, plus 6: no readers give 1 * 22 + 6 = 28
        // and five give 6 * 22 + 6 = 138. Six readers make the drop-down lower, not higher, since
        // 116 is 5 * 22 + 6 and the rest scrolls.
        QTest::newRow("none") << 0 << 28;
        QTest::newRow("five") << 5 << 138;
        QTest::newRow("six scroll") << 6 << 116;
    }
    void readerCaptionAndSize()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        RfidReaderActionsButton button;
        button.resize(120, 24);
        for (int i = 0; i < count; ++i)
            button.addItem(QStringLiteral("r%1").arg(i), QStringLiteral("r%1").arg(i));
        // With count 0 the loop makes no call, so clearItems is what takes the button through an
        // item change before its caption is compared.
        if (count == 0)
            button.clearItems();
        QCOMPARE(button.text(), RfidReaderActionsButton::tr("RFID Readers ") + QStringLiteral("(%1)").arg(count));
        QCOMPARE(button.menuSize().height(), height);
        const QFontMetrics metrics(button.font());
        // The wider of the button and the New text, plus 12, but at most 400. If the text needs
        // less than the button's 120, the result is 132. The reader names are kept short so that
        // they never decide the width here.
        const int expected = qMin(qMax(120, metrics.horizontalAdvance(RfidReaderActionsButton::tr("New RFID Reader"))) + 12, 400);
        QCOMPARE(button.menuSize().width(), expected);
        // The right edges line up below the button: a drop-down 132 wide starts at x = 120 - 132 =
        // -12, and y is the button's height.
        QCOMPARE(button.menuPosition(), QPoint(120 - expected, 24));
        // One very wide reader widens the drop-down up to the cap.
        button.addItem(QStringLiteral("wide"), QString(200, QLatin1Char('W')));
        QCOMPARE(button.menuSize().width(), 400);
        // An index far past the last item has to give an empty text.
        QCOMPARE(static_cast<_RfidReaderActionsLayout *>(button.layout)->itemText(99), QString());
    }

    // Rows in reverse order above New; a delete control reports its row's id and closes the
    // drop-down; a row click reports nothing; New asks for a new reader.
    void readerRows()
    {
        RfidReaderActionsButton button;
        fillRfidReaderButton({{"0", "1d6b", "0104", "A"}, {"0", "1d6b", "0105", "B"}, {"1", "08ff", "0009", "C"}}, &button);
        QCOMPARE(button.text(), RfidReaderActionsButton::tr("RFID Readers ") + QStringLiteral("(3)"));
        QSignalSpy deleted(&button, &RfidReaderActionsButton::itemDelete);
        QSignalSpy submitted(&button, &RfidReaderActionsButton::submitNew);

        // Starts false because a failing QVERIFY inside the lambda leaves only the lambda. The
        // check after it then fails as well instead of passing on a value that was never set.
        bool stayedOpen = false;
        whileMenuOpen(button, [&](QMenu *menu) {
            auto *panel = menuPanel<_RfidReaderActionsWidget>(menu);
            QVERIFY(panel);
            QCOMPARE(rowTexts(panel), (QStringList{"1,08ff,0009,C", "0,1d6b,0105,B", "0,1d6b,0104,A",
                                                   _RfidReaderActionsWidget::tr("New RFID Reader")}));
            QVERIFY(panel->newButton()->styleSheet().contains(QLatin1String("border-top")));
            // Row 1 is the middle reader, B, whichever end the order starts from; the texts
            // compared above settle that the last one filled, C, is on top.
            auto *row = qobject_cast<_RfidReaderActionsItem *>(panel->rows()->itemAt(1)->widget());
            QVERIFY(row->deleteControl()->isHidden());
            // Hover is played with events sent straight to the row, so no real pointer is needed.
            // sendEvent returns after the row has handled the event, which lets the next line
            // check the result at once.
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(row, &enter);
            QVERIFY(!row->deleteControl()->isHidden());
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(row, &leave);
            QVERIFY(row->deleteControl()->isHidden());
            row->click();
            // Has to be read between the two clicks, because the delete click closes the
            // drop-down.
            stayedOpen = button.menu && menu->isVisible();
            row->deleteControl()->click();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(deleted.count(), 1);
        // The reported id is the reader's four fields joined by commas, the same string the row
        // shows.
        QCOMPARE(deleted.constFirst().constFirst().toString(), QStringLiteral("0,1d6b,0105,B"));
        QCOMPARE(submitted.count(), 0);
        QVERIFY(!button.menu);
        // The row stays until the page refills the button.
        QCOMPARE(button.itemCount(), 3);

        // The spies still hold the counts of the first opening, so New has to raise submitted to 1
        // and leave deleted at 1.
        whileMenuOpen(button, [&](QMenu *menu) { menuPanel<_RfidReaderActionsWidget>(menu)->newButton()->click(); });
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(deleted.count(), 1);
    }

    void actionPredicates_data()
    {
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<bool>("predicates");
        QTest::addColumn<int>("height");
        // Each hidden action takes 20 off the full height: 110, 90, 70. A disabled action keeps
        // its place, so the row that hides 0 and 3 and disables 4 loses 40, not 60.
        QTest::newRow("all") << QList<int>() << QList<int>() << true << 110;
        QTest::newRow("one hidden") << QList<int>() << QList<int>{1} << true << 90;
        QTest::newRow("two hidden, one disabled") << QList<int>{4} << QList<int>{0, 3} << true << 70;
        QTest::newRow("unset predicates") << QList<int>() << QList<int>() << false << 110;
    }
    void actionPredicates()
    {
        QFETCH(QList<int>, disabled);
        QFETCH(QList<int>, hidden);
        QFETCH(bool, predicates);
        QFETCH(int, height);
        // Declared before the button, so it is destroyed after it and the context pointer stays
        // valid for the button's whole life. The values follow the field order, disabled first.
        Predicates state{disabled, hidden};
        RfidCredentialsActionsButton button;
        // Empty pairs must count as enabled and shown. The data row for this case has empty lists,
        // so the loop below expects just that for each id.
        if (predicates)
            button.setActionPredicates({&Predicates::enabled, &state}, {&Predicates::shown, &state});
        else
            button.setActionPredicates({}, {});
        whileMenuOpen(button, [&](QMenu *menu) {
            QCOMPARE(menu->height(), height);
            QCOMPARE(button.openMenu(), menu);
            auto *panel = menuPanel<RfidCredentialsActionsMenu>(menu);
            QVERIFY(panel);
            for (int id = 0; id < RfidCredentialsActionsMenu::e_ActionCount; ++id) {
                QCOMPARE(panel->actionButton(id)->isEnabled(), !disabled.contains(id));
                QCOMPARE(panel->actionButton(id)->isHidden(), hidden.contains(id));
            }
            button.closeMenu();
        });
        QVERIFY(!button.openMenu());
    }

    // One click gives one key, after the drop-down has closed; refreshMenu follows the page's
    // state while the drop-down is open; many openings leave nothing behind.
    void choosing()
    {
        Predicates state;
        RfidCredentialsActionsButton button;
        button.setActionPredicates({&Predicates::enabled, &state}, {&Predicates::shown, &state});
        QStringList keys;
        // Starts true, so the check below can only pass if the slot has run and found no open
        // menu.
        bool openWhenDelivered = true;
        connect(&button, &ListMenuButton::onItemSelected, &button, [&](const QString &key) {
            keys << key;
            openWhenDelivered = button.openMenu() != nullptr;
        });
        whileMenuOpen(button, [&](QMenu *menu) {
            // The button is not told about this change; refreshMenu has to ask the predicates
            // again. One hidden action brings the open menu from 110 down to 90.
            state.hidden = {2};
            state.disabled = {0};
            button.refreshMenu();
            QCOMPARE(menu->height(), 90);
            auto *panel = menuPanel<RfidCredentialsActionsMenu>(menu);
            QVERIFY(!panel->actionButton(0)->isEnabled());
            panel->actionButton(RfidCredentialsActionsMenu::e_RemoveList)->click();
            // The click itself delivers nothing yet. The key comes after the menu has closed,
            // hence the waiting compare below.
            QVERIFY(keys.isEmpty());
        });
        QTRY_COMPARE(keys, QStringList{"RfidCredentialsActionsMenu::RemoveList"});
        QVERIFY(!openWhenDelivered);
        // Nothing open: nothing to refresh.
        button.refreshMenu();
        button.selectAction(7, true);
        QCOMPARE(keys.size(), 1);

        // The ten odd rounds choose Export and the ten even ones close without a choice. With the
        // RemoveList key from before, 1 + 10 = 11 keys are due; a key from a plain close or a
        // doubled one would break that count.
        for (int round = 0; round < 20; ++round) {
            whileMenuOpen(button, [&](QMenu *menu) {
                if (round % 2)
                    menuPanel<RfidCredentialsActionsMenu>(menu)->actionButton(RfidCredentialsActionsMenu::e_Export)->click();
                else
                    button.closeMenu();
            });
        }
        QTRY_COMPARE(keys.size(), 11);
        QCOMPARE(keys.constLast(), QStringLiteral("RfidCredentialsActionsMenu::Export"));
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_RfidMenuButtons)
#include "tst_rfidmenubuttons.moc"
