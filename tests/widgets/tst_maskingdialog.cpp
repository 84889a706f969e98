/*
 * Builds the waiting dialog without showing it and looks at the label and the spinner inside. The
 * children are found by object name, so renaming them in the dialog breaks this test.
 */
#include "widgets/loadingframes.h"
#include "widgets/maskingdialog.h"
#include "widgets/slideshowwidget.h"

#include <QLabel>
#include <QTest>

class tst_MaskingDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From construction on, hidden or not: the waiting text and the eight spinner frames at
    // 100 ms, the first already shown.
    void waitsWithSpinner()
    {
        MaskingDialog dialog;
        QVERIFY(dialog.isHidden());

        auto *message = dialog.findChild<QLabel *>(QStringLiteral("lbMsg"));
        auto *spinner = dialog.findChild<slideshowwidget *>(QStringLiteral("lbProgress"));
        QVERIFY(message);
        QVERIFY(spinner);
        QCOMPARE(message->text(), QStringLiteral("Please wait..."));

        // Size first, so that the at(i) calls below stay within the list.
        QCOMPARE(int(spinner->frames.size()), LoadingFrames::kFrameCount);
        for (int i = 0; i < LoadingFrames::kFrameCount; ++i)
            QCOMPARE(spinner->frames.at(i).toImage(), loadingFrame(i).toImage());
        QCOMPARE(spinner->pixmap().toImage(), loadingFrame(0).toImage());
        QVERIFY(spinner->timer.isActive());
        QCOMPARE(spinner->timer.interval(), MaskingDialog::kFrameIntervalMs);
        QCOMPARE(MaskingDialog::kFrameIntervalMs, 100);

        // Frame 1 can appear only if the timer really advances the pictures; 2000 ms leaves ample
        // slack over the 100 ms interval.
        QTRY_COMPARE_WITH_TIMEOUT(spinner->pixmap().toImage(), loadingFrame(1).toImage(), 2000);
    }
};

QTEST_MAIN(tst_MaskingDialog)
#include "tst_maskingdialog.moc"
