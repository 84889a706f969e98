/*
 * Opens one address menu and follows it through a change, a choice and its closing, with the
 * network interfaces scripted. The watcher takes ownership of the script, while the test keeps a
 * plain pointer to it for editing addresses; an edit is noticed when routine() is called by hand.
 * The checks on the open menu run in the probe's callback during click(), and those on the closed
 * button come after click() has returned.
 */
#include "support/menuprobe.h"

#include "core/notifyaddrchange.h"
#include "widgets/listipmenubutton.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

// Interfaces as the test scripts them; no real interface is looked at.
class ScriptedInterfaces final : public NotifyAddrChange::InterfaceProvider
{
public:
    QList<NotifyAddrChange::InterfaceState> allInterfaces() override { return interfaces; }

    void set(const QString &name, const QString &address)
    {
        for (auto &state : interfaces) {
            if (state.name == name) {
                state.addresses = {QHostAddress(address)};
                return;
            }
        }
        interfaces.append({name, name, true, {QHostAddress(address)}, {}});
    }

    QList<NotifyAddrChange::InterfaceState> interfaces;
};

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

} // namespace

class tst_ListIpMenuButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The open menu lists the host addresses; a change reports "" first and then shows the new
    // list in the same menu, whose entries report their address. Closed, it no longer listens.
    void followsAddressChangesWhileOpen()
    {
        auto script = std::make_unique<ScriptedInterfaces>();
        ScriptedInterfaces *interfaces = script.get();
        interfaces->set(QStringLiteral("eth0"), QStringLiteral("127.0.0.2"));
        interfaces->set(QStringLiteral("eth1"), QStringLiteral("127.0.0.4"));
        NotifyAddrChange watcher(std::move(script), 3600 * 1000);

        ListIpMenuButton button(nullptr, &watcher);
        QSignalSpy selected(&button, &ListIpMenuButton::selectedItem);
        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(menu);
            QCOMPARE(actionTexts(menu), (QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.4")}));

            interfaces->set(QStringLiteral("eth0"), QStringLiteral("127.0.0.3"));
            watcher.routine();
            QCOMPARE(selected.count(), 1);
            QCOMPARE(selected.at(0).at(0).toString(), QString());
            QCOMPARE(actionTexts(menu), (QStringList{QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4")}));
            menu->actions().at(0)->trigger();
        });
        button.click();

        // The checks in the callback prove nothing if it never ran, so that is asserted first.
        QVERIFY(probe.inspected);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).toString(), QStringLiteral("127.0.0.3"));
        QVERIFY(!button.menu);

        // The count stays at 2, the empty report and the chosen address, although the address
        // changes again.
        interfaces->set(QStringLiteral("eth0"), QStringLiteral("127.0.0.5"));
        watcher.routine();
        QCOMPARE(selected.count(), 2);
    }
};

QTEST_MAIN(tst_ListIpMenuButton)
#include "tst_listipmenubutton.moc"
