/*
 * Drives the session control without a hub page: sources go in through setSources and the session
 * state through setSessionState. The results are read from the two child buttons, the entries of
 * the source menu's layout and the control's outgoing signals. Each test builds its own control,
 * so no state passes between them.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "announcements/zplivecontrolbutton.h"
#include "widgets/listmenubutton.h"

// Registers the type with Qt's meta-type system, so that addColumn and QFETCH can carry it as a
// test column.
Q_DECLARE_METATYPE(ZpLiveSourceItem)

// The session control: its source menu built from the candidates, and what a click does in each
// session state.
class tst_ZpLiveControlButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sourcesFillTheMenu_data()
    {
        QTest::addColumn<ZpLiveSourceItems>("candidates");
        QTest::addColumn<ZpLiveSourceItem>("current");
        QTest::addColumn<QString>("buttonText");
        // Per entry "id|label|tick" with tick 1 for the ok icon.
        QTest::addColumn<QStringList>("entries");

        const ZpLiveSourceItem none{QString(), QString(), QStringLiteral("None")};
        const ZpLiveSourceItem a{QStringLiteral("ZB-1"), QStringLiteral("10.0.0.1"), QStringLiteral("Hall")};
        const ZpLiveSourceItem b{QStringLiteral("ZB-2"), QString(), QStringLiteral("Lab")};
        // A default-constructed current item has an empty id, so None gets the tick, while the
        // button shows dashes instead of the word None.
        QTest::newRow("no source: None is ticked")
            << ZpLiveSourceItems{none, a, b} << ZpLiveSourceItem() << "--------"
            << QStringList{"|None|1", "ZB-1|Hall (10.0.0.1)|0", "ZB-2|Lab|0"};
        QTest::newRow("a source: it is ticked, None is not")
            << ZpLiveSourceItems{none, a, b} << a << "Hall (10.0.0.1)"
            << QStringList{"|None|0", "ZB-1|Hall (10.0.0.1)|1", "ZB-2|Lab|0"};
        QTest::newRow("no candidates") << ZpLiveSourceItems{} << ZpLiveSourceItem() << "--------" << QStringList{};
    }

    void sourcesFillTheMenu()
    {
        QFETCH(ZpLiveSourceItems, candidates);
        QFETCH(ZpLiveSourceItem, current);
        QFETCH(QString, buttonText);
        QFETCH(QStringList, entries);

        ZpLiveControlButton control;
        // Before the first fill the placeholder is 19 dashes; filling without a current source
        // makes it 8.
        QCOMPARE(control.sourceControl()->text(), QString(19, QLatin1Char('-')));
        // A second fill replaces the first.
        control.setSources({{QStringLiteral("old"), QString(), QStringLiteral("Old")}}, ZpLiveSourceItem());
        control.setSources(candidates, current);
        QCOMPARE(control.sourceControl()->text(), buttonText);
        QStringList shown;
        // With no candidates the list stays empty whether or not the menu has a layout, so that
        // row accepts both.
        if (auto *layout = dynamic_cast<SimpleLayout *>(control.sourceControl()->layout)) {
            for (const SimpleLayout::Item &item : std::as_const(layout->items))
                shown.append(QStringLiteral("%1|%2|%3").arg(item.id, item.text).arg(item.icon.isNull() ? 0 : 1));
        }
        QCOMPARE(shown, entries);
    }

    void clickFollowsTheState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("stops");
        QTest::newRow("no session") << 0 << 1 << 0;
        QTest::newRow("running") << 1 << 0 << 1;
        QTest::newRow("unknown state") << 5 << 0 << 0;
    }

    void clickFollowsTheState()
    {
        QFETCH(int, state);
        QFETCH(int, starts);
        QFETCH(int, stops);
        ZpLiveControlButton control;
        QVERIFY(control.startControl()->icon().isNull());
        control.setSessionState(state);
        QCOMPARE(control.sessionState(), state);
        QCOMPARE(control.startControl()->icon().isNull(), state > 1);
        // The spies start after the state is set, so they count what the click sends and nothing
        // earlier.
        QSignalSpy start(&control, &ZpLiveControlButton::sig_startSession);
        QSignalSpy stop(&control, &ZpLiveControlButton::sig_stopSession);
        control.startControl()->click();
        QCOMPARE(start.size(), starts);
        QCOMPARE(stop.size(), stops);
    }

    void partsEnableSeparately()
    {
        ZpLiveControlButton control;
        control.setPartsEnabled(3, false);
        QVERIFY(!control.startControl()->isEnabled());
        QVERIFY(!control.sourceControl()->isEnabled());
        // The first argument works as a bit mask: 3 reached both parts, 2 reaches the source part
        // alone, so the start part keeps the disabled state from the call before.
        control.setPartsEnabled(2, true);
        QVERIFY(!control.startControl()->isEnabled());
        QVERIFY(control.sourceControl()->isEnabled());
    }

    void chosenEntryNamesTheSource()
    {
        ZpLiveControlButton control;
        QSignalSpy change(&control, &ZpLiveControlButton::sig_changeSource);
        Q_EMIT control.sourceControl()->onItemSelected(QStringLiteral("ZB-2"));
        // None has an empty id and must still be passed on as a change, or the menu could not
        // clear the source.
        Q_EMIT control.sourceControl()->onItemSelected(QString());
        QCOMPARE(change.size(), 2);
        QCOMPARE(change.at(0).first().toString(), QStringLiteral("ZB-2"));
        QCOMPARE(change.at(1).first().toString(), QString());
    }
};

QTEST_MAIN(tst_ZpLiveControlButton)
#include "tst_zplivecontrolbutton.moc"
