/*
 * Drives the role cell by action number and reads the result back from its label and moderator
 * button: 0 and 1 share the label, 2 is the button. The click path is tested in two halves, first
 * from the button to a recording delegate, then from the page's delegate into the manager's action
 * queue. The last test lets the mapper's signal drive the enable slot that the first test calls
 * directly.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "announcements/actitemwidgetsigmapper.h"
#include "announcements/zpactionlistdelegate.h"
#include "announcements/zpliveactionsitemwidget.h"
#include "core/mysetting.h"
#include "devicemanager/zplivemanagerui.h"
#include "widgets/slideshowwidget.h"

namespace {

struct Clicks final : ZpLiveActionsItemWidget::ActionsItemDelegate
{
    // Borrows the list, so the list must outlive every click that reaches this delegate.
    explicit Clicks(QList<int> *log)
        : log(log)
    {
    }
    void onActionClicked(int action) override { log->append(action); }
    QList<int> *log;
};

} // namespace

// The role cell of a hub row: which parts an action reaches, the role animation, and the clicks.
class tst_ZpLiveActionsItemWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enableReachesBothParts_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("reaches");
        QTest::newRow("screen") << 0 << true;
        QTest::newRow("receiver") << 1 << true;
        QTest::newRow("moderator") << 2 << true;
        // Only 0 to 2 are actions; 3 and -1 sit just outside either end and must leave both parts
        // as they were.
        QTest::newRow("beyond") << 3 << false;
        QTest::newRow("negative") << -1 << false;
    }

    void enableReachesBothParts()
    {
        QFETCH(int, action);
        QFETCH(bool, reaches);
        ZpLiveActionsItemWidget widget;
        widget.setActionEnable(action, false);
        // Both parts start enabled, so a disable request that reaches them gives false here and an
        // ignored one leaves true: !true for action 1, !false for action 3.
        QCOMPARE(widget.roleLabel()->isEnabled(), !reaches);
        QCOMPARE(widget.moderatorButton()->isEnabled(), !reaches);
    }

    void visibilityPerAction()
    {
        ZpLiveActionsItemWidget widget;
        widget.show();
        QVERIFY(widget.roleLabel()->isHidden());
        QVERIFY(widget.moderatorButton()->isHidden());
        widget.setActionVisible(1, true);
        QVERIFY(!widget.roleLabel()->isHidden());
        QVERIFY(widget.moderatorButton()->isHidden());
        widget.setActionVisible(2, true);
        // Action 0 was never shown, yet hiding it hides the label that action 1 put up: the two
        // roles share one label, and the last call decides.
        widget.setActionVisible(0, false);
        QVERIFY(widget.roleLabel()->isHidden());
        QVERIFY(!widget.moderatorButton()->isHidden());
    }

    // Both roles share the label: it shows the role switched on last, and switching a flag to
    // the value it has changes nothing, even while the other role's animation runs.
    void rolesShareTheLabel()
    {
        ZpLiveActionsItemWidget widget;
        slideshowwidget *label = widget.roleLabel();
        widget.setActionHighlight(0, true);
        QVERIFY(label->styleSheet().contains(QLatin1String("#00A551")));
        QCOMPARE(label->frames.size(), 4);
        QVERIFY(!label->pixmap().isNull());
        QCOMPARE(label->timer.interval(), ZpLiveActionsItemWidget::FrameIntervalMs);
        QVERIFY(label->timer.isActive());

        widget.setActionHighlight(1, true);
        QVERIFY(label->styleSheet().contains(QLatin1String("#86C911")));
        // Role 0 is already on, so this call must not restyle the label; otherwise it would jump
        // back to #00A551.
        widget.setActionHighlight(0, true);
        QVERIFY(label->styleSheet().contains(QLatin1String("#86C911")));

        // Switching role 0 off clears the label even though role 1 was shown last and its flag is
        // still on.
        widget.setActionHighlight(0, false);
        QVERIFY(label->styleSheet().contains(QLatin1String("transparent")));
        QVERIFY(!label->timer.isActive());
        QVERIFY(label->pixmap().isNull());
        QVERIFY(widget.isActionHighlighted(1));
    }

    void moderatorClickReachesTheDelegate()
    {
        QList<int> log;
        ZpLiveActionsItemWidget widget;
        // No delegate is set yet: this click must do nothing, so the log ends with one entry, not
        // two.
        widget.moderatorButton()->click();
        widget.setDelegate(new Clicks(&log));
        widget.moderatorButton()->click();
        QCOMPARE(log, QList<int>{2});
    }

    // The page's delegate turns the moderator button into removing the hub's moderator.
    void moderatorButtonRemovesTheModerator()
    {
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), QStringLiteral("False"));
        ZpLiveManagerUI manager;
        // Ten minutes (600000 ms) keeps the action queued while the test reads the queue.
        manager.setActionDelays(600000, 600000, 600000);
        __ZpLiveHubDeviceListUI::ZpActionListDelegate delegate(QStringLiteral("Hall"), &manager);
        delegate.onActionClicked(0);
        delegate.onActionClicked(1);
        QVERIFY(manager.queuedActions().isEmpty());
        delegate.onActionClicked(2);
        QCOMPARE(manager.queuedActions().size(), 1);
        QCOMPARE(manager.queuedActions().first().type, int(ZpLiveManagerUI::e_UpdateModerator));
        QCOMPARE(manager.queuedActions().first().args, (QStringList{QStringLiteral("Hall"), QString()}));
    }

    // The mapper greys out the row while the device is disconnected.
    void mapperFollowsTheConnection()
    {
        ZpLiveActionsItemWidget widget;
        auto *mapper = new __ZpLiveHubDeviceListUI::ActItemWidgetSigMapper(&widget);
        connect(mapper, &__ZpLiveHubDeviceListUI::ActItemWidgetSigMapper::sig_actionEnable, &widget,
                &ZpLiveActionsItemWidget::setActionEnable);
        // Sender and receiver live in one thread, so the connected slot has run by the time this
        // call returns and no event loop is needed.
        mapper->slot_disconnected();
        QVERIFY(!widget.roleLabel()->isEnabled());
        QVERIFY(!widget.moderatorButton()->isEnabled());
        mapper->slot_connected();
        QVERIFY(widget.roleLabel()->isEnabled());
    }
};

QTEST_MAIN(tst_ZpLiveActionsItemWidget)
#include "tst_zpliveactionsitemwidget.moc"
