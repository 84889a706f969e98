#include "support/menuprobe.h"

#include "widgets/listmenubutton.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

// A layout of its own: one entry and a fixed hint, as the buttons that size their menus do.
class HintLayout final : public ListMenuButton::CustomLayout
{
public:
    explicit HintLayout(QSize hint)
        : hint(hint)
    {
    }
    void setupMenu(QMenu *menu) override
    {
        auto *action = new QAction(QStringLiteral("Own entry"), menu);
        action->setWhatsThis(QStringLiteral("own"));
        menu->addAction(action);
    }
    QSize sizeHint() const override { return hint; }

    QSize hint;
};

struct OpenedMenu
{
    int minWidth = -2, maxWidth = -2, minHeight = -2, maxHeight = -2;
    QPoint pos;
    QStringList ids;
};

OpenedMenu openAndLook(ListMenuButton &button)
{
    OpenedMenu seen;
    MenuProbe probe([&](QMenu *menu) {
        if (!menu)
            return;
        seen = {menu->minimumWidth(), menu->maximumWidth(), menu->minimumHeight(), menu->maximumHeight(),
                menu->pos(), {}};
        for (QAction *action : menu->actions())
            seen.ids.append(action->whatsThis());
    });
    button.popupmenu();
    return seen;
}

} // namespace

class tst_ListMenuButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The menu's fixed size comes from the layout's hint grown by 8 where positive; 0 fixes 0,
    // negative leaves free; the menu opens at the button's bottom-left corner.
    void menuSize_data()
    {
        QTest::addColumn<int>("kind"); // 0 none, 1 own layout, 2 list
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<int>("width"); // -1: free
        QTest::addColumn<int>("height");

        const QFontMetrics metrics(QApplication::font());
        const int wide = metrics.horizontalAdvance(QStringLiteral("A rather longer entry"));
        QTest::newRow("no layout leaves the menu free") << 0 << QSize() << -1 << -1;
        QTest::newRow("positive hint grows by 8") << 1 << QSize(100, 50) << 108 << 58;
        QTest::newRow("width 0 fixes 0") << 1 << QSize(0, -1) << 0 << -1;
        QTest::newRow("list: widest text + 34") << 2 << QSize() << wide + 34 << -1;
    }
    void menuSize()
    {
        QFETCH(int, kind);
        QFETCH(QSize, hint);
        QFETCH(int, width);
        QFETCH(int, height);

        ListMenuButton button;
        button.setFont(QApplication::font());
        button.setGeometry(20, 20, 80, 30);
        button.show();
        if (kind == 1)
            button.layout = new HintLayout(hint);
        if (kind == 2) {
            button.addItem(QStringLiteral("a"), QStringLiteral("Short"));
            button.addItem(QStringLiteral("b"), QStringLiteral("A rather longer entry"));
        }
        const OpenedMenu seen = openAndLook(button);

        if (width < 0) {
            QCOMPARE(seen.maxWidth, QWIDGETSIZE_MAX);
        } else {
            QCOMPARE(seen.minWidth, width);
            QCOMPARE(seen.maxWidth, width);
        }
        if (height < 0) {
            QCOMPARE(seen.maxHeight, QWIDGETSIZE_MAX);
        } else {
            QCOMPARE(seen.minHeight, height);
            QCOMPARE(seen.maxHeight, height);
        }
        if (kind == 0) {
            QVERIFY(seen.ids.isEmpty());
            QCOMPARE(seen.pos, button.mapToGlobal(QPoint(0, button.height())));
        }
        QVERIFY(!button.menu);
    }

    // Entries show in the order added, with their icons only when they have one; the choice is
    // reported by id; a second opening while one is open is ignored; the menu is gone after.
    void chosenEntryReportsItsId()
    {
        ListMenuButton button;
        button.addItem(QStringLiteral("first"), QStringLiteral("First text"));
        button.addItem(QStringLiteral("second"), QStringLiteral("Second text"),
                       QIcon(QStringLiteral(":/icons/icons/add_3.png")));
        QSignalSpy selected(&button, &ListMenuButton::onItemSelected);
        QSignalSpy destroyed(&button, &ListMenuButton::onMenuDestroyed);

        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(menu);
            QCOMPARE(button.menu, menu);
            button.triggerMenu();
            QCOMPARE(QApplication::activePopupWidget(), menu);
            QCOMPARE(destroyed.count(), 0);

            const QList<QAction *> actions = menu->actions();
            QCOMPARE(actions.size(), 2);
            QCOMPARE(actions.at(0)->text(), QStringLiteral("First text"));
            QVERIFY(!actions.at(0)->isIconVisibleInMenu());
            QVERIFY(actions.at(1)->isIconVisibleInMenu());
            QVERIFY(!actions.at(1)->icon().isNull());
            actions.at(1)->trigger();
        });
        button.click();

        QVERIFY(probe.inspected);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("second"));
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(!button.menu);
    }

    // A subclass's own layout is never replaced by the list calls, and the calls that act on a
    // list or a menu do nothing without one.
    void listCallsLeaveOtherLayoutsAlone()
    {
        ListMenuButton bare;
        bare.clearItems();
        bare.closeMenu();
        QVERIFY(!bare.layout);

        ListMenuButton button;
        auto *own = new HintLayout(QSize(-1, -1));
        button.layout = own;
        button.addItem(QStringLiteral("x"), QStringLiteral("Ignored"));
        button.clearItems();
        QCOMPARE(button.layout, own);
        QCOMPARE(openAndLook(button).ids, QStringList{QStringLiteral("own")});
    }

    // Clearing the list while the menu is open empties the menu and closes it at once.
    void clearItemsClosesAnOpenMenu()
    {
        ListMenuButton button;
        button.addItem(QStringLiteral("a"), QStringLiteral("A"));
        bool closedByClear = false;
        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(menu);
            button.clearItems();
            QVERIFY(menu->actions().isEmpty());
            closedByClear = !menu->isVisible();
        });
        button.popupmenu();
        QVERIFY(closedByClear);
        QCOMPARE(button.layout->itemCount(), 0);
        QCOMPARE(openAndLook(button).ids, QStringList());
    }

    // Deleting the button from inside its own menu (a window closing) must not touch the
    // deleted button when the popup returns.
    void buttonDeletedWhileOpen()
    {
        auto *button = new ListMenuButton;
        button->addItem(QStringLiteral("a"), QStringLiteral("A"));
        QPointer<ListMenuButton> guard(button);
        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(menu);
            delete button;
        });
        button->popupmenu();
        QVERIFY(probe.inspected);
        QVERIFY(!guard);
    }
};

QTEST_MAIN(tst_ListMenuButton)
#include "tst_listmenubutton.moc"
