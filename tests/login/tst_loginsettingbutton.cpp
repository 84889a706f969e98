#include "widgets/support/menuprobe.h"

#include "core/messages.h"
#include "login/loginsettingbutton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>

namespace {

// What one opening of the menu showed, and the stored settings seen while it was open.
struct Seen
{
    bool opened = false;
    QString address;
    int port = 0;
    bool ticked = false;
    bool readOnlyPort = false;
    bool enabled = false;
    int minimumWidth = 0;
    QString boxText;
    LoginSettings storedWhileOpen;
};

struct Count
{
    int calls = 0;
    static void bump(void *context) { ++static_cast<Count *>(context)->calls; }
    LoginSettingsCallback callback() { return {&Count::bump, this}; }
};

// Opens the menu, lets edit change the panel, and reports what the panel showed before the edit.
Seen openMenu(LoginSettingButton &button, const std::function<void(QMenu *)> &edit = {})
{
    Seen seen;
    MenuProbe probe([&](QMenu *menu) {
        if (!menu)
            return;
        auto *address = menu->findChild<QLineEdit *>();
        auto *port = menu->findChild<QSpinBox *>();
        auto *box = menu->findChild<QCheckBox *>();
        if (!address || !port || !box)
            return;
        seen = {true, address->text(), port->value(), box->isChecked(), port->isReadOnly(),
                address->isEnabled() && port->isEnabled() && box->isEnabled(), menu->minimumWidth(), box->text(),
                button.settings()};
        QCOMPARE(button.openMenu(), menu);
        if (edit)
            edit(menu);
    });
    button.popupmenu();
    return seen;
}

} // namespace

// The settings drop-down of the login dialog: what its panel shows, that the stored values change
// only when the menu closes, the box-cleared call, and enabling panels that are open or to come.
class tst_LoginSettingButton final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The panel shows the stored values with the port clamped into 1024..65535 (0 is what a port
    // setting that is no number gives), and closing the menu stores what it showed.
    void panelShowsAndStoresTheValues_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("shownIp");
        QTest::addColumn<int>("shownPort");

        QTest::newRow("address and port kept") << "192.168.10.20" << 8080 << true << "192.168.10.20" << 8080;
        QTest::newRow("port 0 shows and stores 1024") << "10.0.0.1" << 0 << false << "10.0.0.1" << 1024;
        QTest::newRow("port below 1024 shows 1024") << "10.0.0.1" << 443 << true << "10.0.0.1" << 1024;
        QTest::newRow("port above 65535 shows 65535") << "10.0.0.1" << 70000 << true << "10.0.0.1" << 65535;
        QTest::newRow("empty address stored as the mask's dots") << "" << 8080 << true << "..." << 8080;
    }
    void panelShowsAndStoresTheValues()
    {
        QFETCH(QString, ip);
        QFETCH(int, port);
        QFETCH(bool, enabled);
        QFETCH(QString, shownIp);
        QFETCH(int, shownPort);

        LoginSettingButton button;
        Count cleared;
        button.setSettings({ip, port, enabled}, cleared.callback());
        const Seen seen = openMenu(button);

        QVERIFY(seen.opened);
        QCOMPARE(seen.address, shownIp);
        QCOMPARE(seen.port, shownPort);
        QCOMPARE(seen.ticked, enabled);
        QVERIFY(seen.readOnlyPort);
        QVERIFY(seen.enabled);
        QCOMPARE(seen.minimumWidth, 200);
        QCOMPARE(seen.boxText, Messages::getInstance()->get(99));
        QCOMPARE(button.settings().ip, shownIp);
        QCOMPARE(button.settings().port, shownPort);
        QCOMPARE(button.settings().enabled, enabled);
        QVERIFY(!button.openMenu());
        QCOMPARE(cleared.calls, 0);
    }

    // Edits reach the stored settings only when the menu hides; ticking the box calls nothing,
    // clearing it calls the callback at once with the menu open; the address stays untrimmed.
    void editsAreStoredWhenTheMenuHides()
    {
        LoginSettingButton button;
        Count cleared;
        button.setSettings({QStringLiteral("10.0.0.1"), 8080, false}, cleared.callback());

        int callsAfterTick = -1;
        int callsAfterClear = -1;
        bool openWhenCleared = false;
        const Seen seen = openMenu(button, [&](QMenu *menu) {
            auto *address = menu->findChild<QLineEdit *>();
            auto *box = menu->findChild<QCheckBox *>();
            address->setText(QStringLiteral("10.1.2.3"));
            box->click();
            callsAfterTick = cleared.calls;
            QCOMPARE(button.settings().ip, QStringLiteral("10.0.0.1"));
            QVERIFY(!button.settings().enabled);
            box->click();
            callsAfterClear = cleared.calls;
            openWhenCleared = menu->isVisible();
            box->click();
        });

        QVERIFY(seen.opened);
        QCOMPARE(callsAfterTick, 0);
        QCOMPARE(callsAfterClear, 1);
        QVERIFY(openWhenCleared);
        QCOMPARE(button.settings().ip, QStringLiteral("10.1.2.3"));
        QCOMPARE(button.settings().port, 8080);
        QVERIFY(button.settings().enabled);
        QCOMPARE(cleared.calls, 1);

        // The next opening starts from what was stored.
        const Seen again = openMenu(button);
        QCOMPARE(again.address, QStringLiteral("10.1.2.3"));
        QVERIFY(again.ticked);
    }

    // Not writable: a panel that opens is disabled, and one already open is disabled at once;
    // writable again enables them.
    void writableFlagReachesNewAndOpenPanels()
    {
        LoginSettingButton button;
        button.setWritable(false); // no layout yet: nothing to do, and no crash
        button.setSettings({QStringLiteral("10.0.0.1"), 8080, true}, {});
        button.setWritable(false);
        QVERIFY(!openMenu(button).enabled);

        button.setWritable(true);
        bool disabledWhileOpen = false;
        bool enabledAgain = false;
        const Seen seen = openMenu(button, [&](QMenu *menu) {
            button.setWritable(false);
            disabledWhileOpen = !menu->findChild<QLineEdit *>()->isEnabled()
                && !menu->findChild<QSpinBox *>()->isEnabled() && !menu->findChild<QCheckBox *>()->isEnabled();
            button.setWritable(true);
            enabledAgain = menu->findChild<QCheckBox *>()->isEnabled();
        });
        QVERIFY(seen.enabled);
        QVERIFY(disabledWhileOpen);
        QVERIFY(enabledAgain);
    }

    // A second setSettings replaces the values and the layout (the first one is deleted, which
    // the sanitizer checks); the new box-cleared callback is the one called.
    void secondSetSettingsReplacesValuesAndLayout()
    {
        LoginSettingButton button;
        Count first;
        Count second;
        button.setSettings({QStringLiteral("10.0.0.1"), 8080, true}, first.callback());
        const ListMenuButton::CustomLayout *before = button.layout;
        button.setSettings({QStringLiteral("10.0.0.9"), 9000, true}, second.callback());
        QVERIFY(button.layout);
        QVERIFY(button.layout != before);

        const Seen seen = openMenu(button, [](QMenu *menu) { menu->findChild<QCheckBox *>()->click(); });
        QCOMPARE(seen.address, QStringLiteral("10.0.0.9"));
        QCOMPARE(seen.port, 9000);
        QCOMPARE(first.calls, 0);
        QCOMPARE(second.calls, 1);
        QVERIFY(!button.settings().enabled);
    }
};

QTEST_MAIN(tst_LoginSettingButton)
#include "tst_loginsettingbutton.moc"
