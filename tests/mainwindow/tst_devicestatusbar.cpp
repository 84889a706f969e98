/*
 * Checks what the device status bar shows before and after setCounts(), which takes total, online,
 * idle and offline in that order. shown() finds the nine child labels by object name and turns
 * them into one list of strings, so a single comparison covers the whole bar.
 */
#include "mainwindow/devicestatusbar.h"

#include <QLabel>
#include <QTest>

namespace {

// The labels left to right, LEDs as their tool tips.
QStringList shown(const DeviceStatusBar &bar)
{
    QStringList result;
    for (const char *name : {"lbTotal", "lbLeftBracket", "lbOnline", "lbOnlineCnt", "lbIdle", "lbIdleCnt",
                             "lbOffline", "lbOfflineCnt", "lbRightBracket"}) {
        const auto *label = bar.findChild<QLabel *>(QLatin1String(name));
        // A label that can't be found becomes an entry with its name, so the comparison fails
        // readably instead of dereferencing null.
        if (!label)
            result.append(QStringLiteral("<missing %1>").arg(QLatin1String(name)));
        else if (!label->pixmap().isNull())
            result.append(QLatin1Char('<') + label->toolTip() + QLatin1Char('>'));
        else
            result.append(label->text());
    }
    return result;
}

} // namespace

class tst_DeviceStatusBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyBeforeFirstCounts();
    // The widget formats whatever it is given; it does not check that the counts add up.
    void showsCounts_data();
    void showsCounts();
};

void tst_DeviceStatusBar::emptyBeforeFirstCounts()
{
    const DeviceStatusBar bar;
    // Brackets and LEDs are there from the start; the total and the three counts stay empty, not
    // "0".
    QCOMPARE(shown(bar), QStringList({"", "(", "<Online>", "", "<Sleep>", "", "<Offline>", "", ")"}));
}

void tst_DeviceStatusBar::showsCounts_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("labels");

    // The parts add up here: 7 + 3 + 2 = 12.
    QTest::newRow("a fleet") << QList<int>{12, 7, 3, 2}
                             << QStringList{"Total: 12", "(", "<Online>", "7", "<Sleep>", "3", "<Offline>", "2", ")"};
    QTest::newRow("zero and negative, not adding up")
        << QList<int>{0, -1, 5, 0} << QStringList{"Total: 0", "(", "<Online>", "-1", "<Sleep>", "5", "<Offline>", "0", ")"};
}

void tst_DeviceStatusBar::showsCounts()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, labels);

    DeviceStatusBar bar;
    bar.setCounts(counts.at(0), counts.at(1), counts.at(2), counts.at(3));
    QCOMPARE(shown(bar), labels);
}

QTEST_MAIN(tst_DeviceStatusBar)
#include "tst_devicestatusbar.moc"
