/*
 * Follows the cancel flag of a progress panel through one task and into the next. A click on
 * Cancel sets the flag and emits myClose with false; the OK slot emits it with true.
 */
#include "widgets/lightboxprogressui.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class tst_LightBoxProgressUI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Cancel is remembered until the next title starts a new task.
    void cancelUntilNextTitle()
    {
        LightBoxProgressUI panel;
        QSignalSpy closed(&panel, &LightBoxProgressUI::myClose);
        auto *cancel = panel.findChild<QPushButton *>(QStringLiteral("btnProgressCancel"));
        auto *title = panel.findChild<QLabel *>(QStringLiteral("lbProgressTitle"));
        QVERIFY(cancel);
        QVERIFY(title);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

        panel.setTitle(QStringLiteral("Copying"));
        panel.setMessage(QStringLiteral("3 of 5"));
        QCOMPARE(title->text(), QStringLiteral("Copying"));
        QVERIFY(!panel.isCancelled());

        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(panel.isCancelled());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("LightBoxProgressUI"));
        QCOMPARE(closed.at(0).at(1).toBool(), false);
        // A new message belongs to the same task, so it must leave the flag set; only setTitle()
        // clears it.
        panel.setMessage(QStringLiteral("4 of 5"));
        QVERIFY(panel.isCancelled());

        panel.setTitle(QStringLiteral("Next"));
        QVERIFY(!panel.isCancelled());

        // The slot is called directly, without a button click. It adds a second signal, hence
        // index 1 below.
        panel.on_btn_ok_clicked();
        QCOMPARE(closed.count(), 2);
        QCOMPARE(closed.at(1).at(1).toBool(), true);
    }
};

QTEST_MAIN(tst_LightBoxProgressUI)
#include "tst_lightboxprogressui.moc"
