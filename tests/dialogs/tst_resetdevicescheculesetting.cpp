/*
 * Checks a dialog that edits an hour and minute pair, where (127, 127) stands for switched off. A
 * schedule goes in through setSchedule(), a radio button may be clicked, and btnApply closes the
 * dialog before getSchedule() is read. The height follows the on or off choice and the width
 * follows the LanguageID setting.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

#include "core/mysetting.h"
#include "dialogs/resetdevicescheculesetting.h"
#include "support/formtesting.h"

namespace {

using Schedule = QPair<int, int>;

} // namespace

class tst_ResetDeviceScheculeSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row, with a new dialog each time.
    void schedule_data();
    void schedule();
    void widthByLanguage_data();
    void widthByLanguage();
};

void tst_ResetDeviceScheculeSetting::schedule_data()
{
    QTest::addColumn<Schedule>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("height");
    // The choice clicked before Apply: "" none, "off", "on".
    QTest::addColumn<QString>("click");
    QTest::addColumn<Schedule>("result");

    // 110 is the height with the time field hidden, 140 with it shown.
    QTest::newRow("off round trip") << Schedule(127, 127) << false << "00:00" << 110 << "" << Schedule(127, 127);
    QTest::newRow("03:30 round trip") << Schedule(3, 30) << true << "03:30" << 140 << "" << Schedule(3, 30);
    // The field still shows 03:30 after the click, but the result comes from the radio button
    // first, so it is (127, 127).
    QTest::newRow("switched off keeps the time but returns off")
        << Schedule(3, 30) << true << "03:30" << 140 << "off" << Schedule(127, 127);
    // Loading the off value leaves the field at 00:00, so switching on without editing returns (0,
    // 0) and not 127.
    QTest::newRow("switched on from off gives the time field's")
        << Schedule(127, 127) << false << "00:00" << 110 << "on" << Schedule(0, 0);
    // An hour of 127 alone does not mean off. (127, 5) counts as on, is not a valid time for the
    // field, and so comes back as (0, 0).
    QTest::newRow("no time of day and not off: on, time untouched")
        << Schedule(127, 5) << true << "00:00" << 140 << "" << Schedule(0, 0);
    QTest::newRow("last minute of the day") << Schedule(23, 59) << true << "23:59" << 140 << "" << Schedule(23, 59);
}

void tst_ResetDeviceScheculeSetting::schedule()
{
    // The Schedule alias is needed here, since the comma in QPair<int, int> would split the
    // macro's arguments.
    QFETCH(Schedule, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, time);
    QFETCH(int, height);
    QFETCH(QString, click);
    QFETCH(Schedule, result);

    ResetDeviceScheculeSetting dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.setSchedule(shown);
    dialog.show();
    QCOMPARE(formChild<QRadioButton>(dialog, "rbEnable")->isChecked(), enabled);
    QCOMPARE(formChild<QRadioButton>(dialog, "rbDisable")->isChecked(), !enabled);
    QCOMPARE(formChild<QTimeEdit>(dialog, "teSchedule")->time().toString(QStringLiteral("hh:mm")), time);
    // isHidden() reads the widget's own hidden flag, so the answer does not depend on whether the
    // parent is on screen.
    QCOMPARE(formChild<QWidget>(dialog, "wgSchedule")->isHidden(), !enabled);
    QCOMPARE(dialog.height(), height);

    if (click == QLatin1String("off")) {
        formChild<QRadioButton>(dialog, "rbDisable")->click();
        QCOMPARE(dialog.height(), 110);
        // Switching off must not reset the time, so that switching on again would find it
        // unchanged.
        QCOMPARE(formChild<QTimeEdit>(dialog, "teSchedule")->time().toString(QStringLiteral("hh:mm")), time);
    } else if (click == QLatin1String("on")) {
        formChild<QRadioButton>(dialog, "rbEnable")->click();
        QCOMPARE(dialog.height(), 140);
        QVERIFY(!formChild<QWidget>(dialog, "wgSchedule")->isHidden());
    }
    QTest::mouseClick(formChild<QPushButton>(dialog, "btnApply"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The dialog lives on the stack and is merely hidden by Apply, so its values can still be
    // read.
    QCOMPARE(dialog.getSchedule(), result);
}

void tst_ResetDeviceScheculeSetting::widthByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");

    // Languages are keyed by number in string form; German and Dutch get 80 pixels more than the
    // rest.
    QTest::newRow("English") << "5" << 250;
    QTest::newRow("German") << "50" << 330;
    QTest::newRow("Dutch") << "110" << 330;
    QTest::newRow("Japanese") << "70" << 250;
    QTest::newRow("not set: English") << "" << 250;
}

void tst_ResetDeviceScheculeSetting::widthByLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, width);

    // MySetting is shared by the whole process, so each row writes its own value before building
    // the dialog and does not depend on the row before.
    MySetting::getInstance()->set(QStringLiteral("LanguageID"), language);
    ResetDeviceScheculeSetting dialog;
    dialog.show();
    QCOMPARE(dialog.width(), width);
    QTest::mouseClick(formChild<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_ResetDeviceScheculeSetting)
#include "tst_resetdevicescheculesetting.moc"
