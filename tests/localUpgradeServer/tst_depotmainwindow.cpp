#include "depotmainwindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

// ZeloDepot's window: the server runs behind it, and closing it ends the program, also after a
// tray double-click has shown it.
class tst_DepotMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closingTheShownWindowEndsTheProgram()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        MainWindow window;
        window.hide();
        bool shown = false;
        bool timedOut = false;
        QTimer::singleShot(0, &window, [&] {
            window.Actived(QSystemTrayIcon::DoubleClick);
            shown = window.isVisible();
            window.close();
        });
        QTimer::singleShot(10000, &window, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(shown);
        QVERIFY(!timedOut);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(tst_DepotMainWindow)
#include "tst_depotmainwindow.moc"
