#include "pages/devicemanager/exportmenubutton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

constexpr int Timeout = 5000;

// Acts on the export menu once it is open, from inside its own event loop; a menu still open
// after the time-out is closed so that no test hangs on it.
void whenMenuOpens(ExportMenuButton *button, const std::function<void(QMenu *)> &act)
{
    auto *poll = new QTimer(button);
    QObject::connect(poll, &QTimer::timeout, button, [button, poll, act] {
        auto *menu = button->findChild<QMenu *>();
        if (!menu || !menu->isVisible())
            return;
        poll->deleteLater();
        act(menu);
    });
    poll->start(5);
    QTimer::singleShot(Timeout, button, [button] {
        if (auto *menu = button->findChild<QMenu *>())
            menu->close();
    });
}

} // namespace

class tst_ExportMenuButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosingAnItemReportsItsId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("HTML") << "toHTML";
        QTest::newRow("CSV") << "toCSV";
    }

    void choosingAnItemReportsItsId()
    {
        QFETCH(QString, id);
        ExportMenuButton button;
        button.show();
        QSignalSpy chosen(&button, &ExportMenuButton::selectedItem);
        QStringList texts;
        whenMenuOpens(&button, [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                texts.append(action->text());
                if (action->whatsThis() == id)
                    action->trigger();
            }
            menu->close();
        });
        button.click();
        QCOMPARE(texts, (QStringList{"To HTML", "To CSV"}));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), id);
        // The menu of this press is gone once control is back in the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!button.findChild<QMenu *>(), Timeout);
    }

    void escapeChoosesNothing()
    {
        ExportMenuButton button;
        button.show();
        QSignalSpy chosen(&button, &ExportMenuButton::selectedItem);
        whenMenuOpens(&button, [](QMenu *menu) { QTest::keyClick(menu, Qt::Key_Escape); });
        button.click();
        QVERIFY(chosen.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!button.findChild<QMenu *>(), Timeout);
    }
};

QTEST_MAIN(tst_ExportMenuButton)
#include "tst_exportmenubutton.moc"
