/*
 * Checks the user panel and the button whose menu shows it. The first test fills a panel directly
 * and reads its rows, height and texts by object name. The others hand a record and a delegate to
 * the button, open its menu and inspect the panel from a MenuProbe callback while the menu is
 * open. A delegate that counts resets and reports its own deletion shows who owns it and when it
 * goes.
 */
#include "widgets/support/menuprobe.h"

#include "core/messages.h"
#include "mainwindow/toolbarresetpassworddeletgate.h"
#include "mainwindow/userinfo.h"
#include "mainwindow/userinfobutton.h"
#include "mainwindow/userrecord.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Counts resets and tells when it is deleted.
class CountingDelegate final : public ToolBarResetPasswordDeletgate
{
public:
    // Results are written through pointers into the test's own variables, so they can still be
    // read once the delegate has been deleted.
    CountingDelegate(int *resets, bool *deleted)
        : resets(resets)
        , deleted(deleted)
    {
    }
    ~CountingDelegate() override { *deleted = true; }
    void onReset() override { ++*resets; }

    int *resets;
    bool *deleted;
};

// Query and modify are granted, while the other two rights keep the record's defaults, so the
// panel test sees both answers. Exclusive mode is on, yet the mode row is expected to stay hidden.
UserRecord record(const QString &domain, bool mayReset)
{
    UserRecord r;
    r.name = QStringLiteral("alice");
    r.domain = domain;
    r.authority = QStringLiteral("General");
    r.exclusive_mode = true;
    r.device_query = true;
    r.server_modify = true;
    r.may_reset_password = mayReset;
    return r;
}

// The marker text keeps a missing or renamed field apart from one that is merely empty.
QString field(const QWidget &panel, const char *name)
{
    auto *edit = panel.findChild<QLineEdit *>(QString::fromLatin1(name));
    return edit ? edit->text() : QStringLiteral("<missing>");
}

// Uses isHidden() because the panel is never shown in that test: isVisible() would be false for
// every row, whereas isHidden() tells which were hidden explicitly. A missing frame counts as
// hidden.
bool hidden(const QWidget &panel, const char *name)
{
    auto *frame = panel.findChild<QFrame *>(QString::fromLatin1(name));
    return !frame || frame->isHidden();
}

// Null unless the menu holds exactly one action and that action carries a panel, so a leftover
// panel beside the new one also fails the caller's check.
UserInfo *panelOf(QMenu *menu)
{
    if (!menu || menu->actions().size() != 1)
        return nullptr;
    auto *action = qobject_cast<UserInfoAction *>(menu->actions().first());
    return action ? action->userInfo : nullptr;
}

} // namespace

class tst_UserInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The panel's rows and height follow the record; the mode row never shows.
    void panelRowsAndHeight_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("mayReset");
        QTest::addColumn<int>("height");
        // The optional rows add 30 each to a base of 230: both give 290, one gives 260, none
        // leaves 230.
        QTest::newRow("domain and password") << QStringLiteral("corp") << true << 290;
        QTest::newRow("domain only") << QStringLiteral("corp") << false << 260;
        QTest::newRow("password only") << QString() << true << 260;
        QTest::newRow("neither") << QString() << false << 230;
    }
    void panelRowsAndHeight()
    {
        QFETCH(QString, domain);
        QFETCH(bool, mayReset);
        QFETCH(int, height);

        UserInfo panel;
        // A panel filled twice shows the second record's rows, not the union or the first.
        panel.setUserRecord(record(domain.isEmpty() ? QStringLiteral("other") : QString(), !mayReset));
        panel.setUserRecord(record(domain, mayReset));
        // Minimum and maximum equal the height, so a layout cannot stretch or squeeze the panel,
        // and the second filling must have replaced the limits set by the first.
        QCOMPARE(panel.height(), height);
        QCOMPARE(panel.minimumHeight(), height);
        QCOMPARE(panel.maximumHeight(), height);
        QCOMPARE(panel.width(), 300);
        QCOMPARE(hidden(panel, "frmUserDomain"), domain.isEmpty());
        QCOMPARE(hidden(panel, "frmResetPassowrd"), !mayReset);
        QVERIFY(hidden(panel, "frmAccessMode"));

        QCOMPARE(field(panel, "leUserName"), QStringLiteral("alice"));
        if (!domain.isEmpty())
            QCOMPARE(field(panel, "leUserDomain"), domain);
        QCOMPARE(field(panel, "leUserAuthority"), QStringLiteral("General"));
        const QString yes = Messages::getInstance()->get(96), no = Messages::getInstance()->get(97);
        QCOMPARE(field(panel, "leDeviceQuery"), yes);
        QCOMPARE(field(panel, "leDeviceSet"), no);
        QCOMPARE(field(panel, "leServerRead"), no);
        QCOMPARE(field(panel, "leServerModify"), yes);
    }

    // The menu shows the panel of the stored record, the same at every opening; "Set Password"
    // reaches the tool-bar delegate, which outlives the panels and goes only with its layout.
    void menuPanelAndDelegateLifetime()
    {
        UserInfoButton button;
        int resets = 0, secondResets = 0;
        bool deleted = false, secondDeleted = false;
        UserRecord user = record(QStringLiteral("corp"), true);
        // The button takes over the delegate but copies the record: the name changed on the next
        // line must not show in the menu.
        button.setUserInfo(&user, new CountingDelegate(&resets, &deleted));
        user.name = QStringLiteral("changed after handing over");

        // Opened twice to show that closing the menu does not take the delegate along; a click
        // reaches it both times, hence 2 resets.
        for (int opening = 0; opening < 2; ++opening) {
            MenuProbe probe([&](QMenu *menu) {
                UserInfo *panel = panelOf(menu);
                QVERIFY(panel);
                QCOMPARE(field(*panel, "leUserName"), QStringLiteral("alice"));
                QCOMPARE(panel->height(), 290);
                auto *setPassword = panel->findChild<QPushButton *>(QStringLiteral("btnResetPassword"));
                QVERIFY(setPassword);
                setPassword->click();
            });
            button.popupmenu();
            // A failed QVERIFY inside the lambda leaves just the lambda, and a callback that never
            // ran would check nothing. This makes sure that it did run.
            QVERIFY(probe.inspected);
        }
        QCOMPARE(resets, 2);
        QVERIFY(!deleted);

        UserRecord other = record(QString(), false);
        other.name = QStringLiteral("bob");
        button.setUserInfo(&other, new CountingDelegate(&secondResets, &secondDeleted));
        // The replaced delegate is gone as soon as setUserInfo() returns, without waiting for an
        // event loop.
        QVERIFY(deleted);
        MenuProbe probe([&](QMenu *menu) {
            UserInfo *panel = panelOf(menu);
            QVERIFY(panel);
            QCOMPARE(field(*panel, "leUserName"), QStringLiteral("bob"));
            QCOMPARE(panel->height(), 230);
        });
        button.popupmenu();
        QVERIFY(probe.inspected);
        QVERIFY(!secondDeleted);
    }

    // Without a delegate the password button does nothing; without a record there is no panel
    // and the delegate handed over is not leaked.
    void missingDelegateOrRecord()
    {
        UserInfoButton button;
        UserRecord user = record(QString(), true);
        button.setUserInfo(&user, nullptr);
        MenuProbe probe([&](QMenu *menu) {
            UserInfo *panel = panelOf(menu);
            QVERIFY(panel);
            panel->findChild<QPushButton *>(QStringLiteral("btnResetPassword"))->click();
        });
        button.popupmenu();
        QVERIFY(probe.inspected);

        int resets = 0;
        bool deleted = false;
        // Without a record the delegate has nothing to serve, so it is deleted during the call and
        // no layout is left.
        button.setUserInfo(nullptr, new CountingDelegate(&resets, &deleted));
        QVERIFY(deleted);
        QVERIFY(!button.layout);
    }

    // A new record while the menu is open: the old panel, wired to the delegate being deleted,
    // is taken out of the menu and the menu closes.
    void newRecordWhileOpen()
    {
        UserInfoButton button;
        int resets = 0;
        bool deleted = false;
        UserRecord user = record(QString(), true);
        button.setUserInfo(&user, new CountingDelegate(&resets, &deleted));
        // Starts as false and is set inside the callback, so the check after popupmenu() also
        // fails if the callback never got that far.
        bool closed = false;
        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(panelOf(menu));
            // Replaces the delegate from within the open menu. The old panel's button must not
            // remain clickable, as its target no longer exists.
            button.setUserInfo(&user, nullptr);
            QVERIFY(deleted);
            closed = !menu->isVisible() && menu->actions().isEmpty();
        });
        button.popupmenu();
        QVERIFY(closed);
        QCOMPARE(resets, 0);
    }
};

QTEST_MAIN(tst_UserInfo)
#include "tst_userinfo.moc"
