/*
 * Checks a line edit with a built-in clear button, which is visible only while there is text. Text
 * is typed, then removed by Escape or by the button, and both ways must empty the field and hide
 * the button.
 */
#include "widgets/lineedit.h"

#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>

class tst_LineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonShowsWithTextAndClears_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("button click") << false;
    }

    void buttonShowsWithTextAndClears()
    {
        QFETCH(bool, byEscape);

        LineEdit edit;
        edit.resize(200, edit.minimumSizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *button = edit.findChild<QToolButton *>();
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Clear"));
        QVERIFY(!button->isVisible());

        QTest::keyClicks(&edit, QStringLiteral("abc"));
        QVERIFY(button->isVisible());
        // At the right end, clear of the frame, inside the field.
        const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // The left edge sits at the field's right minus frame and hinted width. With a right of
        // 199, a frame of 2 and a button of 18, left is 179 and right is 179 + 18 - 1 = 196.
        QCOMPARE(button->geometry().right(), edit.rect().right() - frame - button->sizeHint().width()
                                                 + button->width() - 1);
        QVERIFY(edit.rect().contains(button->geometry()));

        if (byEscape)
            QTest::keyClick(&edit, Qt::Key_Escape);
        else
            QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(edit.text().isEmpty());
        QVERIFY(!button->isVisible());
    }

    void neverSmallerThanItsButton()
    {
        LineEdit edit;
        auto *button = edit.findChild<QToolButton *>();
        const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // Button height, a frame on both sides and 2 spare pixels: 18 + 4 + 2 = 24. The same
        // length bounds width and height.
        const int least = button->sizeHint().height() + 2 * frame + 2;
        QVERIFY(edit.minimumWidth() >= least);
        QVERIFY(edit.minimumHeight() >= least);
    }
};

QTEST_MAIN(tst_LineEdit)
#include "tst_lineedit.moc"
