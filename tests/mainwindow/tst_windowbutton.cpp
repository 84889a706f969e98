/*
 * Checks the caption buttons by looking at the pixels they draw and the signal they emit. The
 * glyph rows sample single pixels of the three pixmaps a resize creates, and the other tests
 * compare grabbed pictures of the whole button before and after a change of state. Mouse and enter
 * events are sent directly to the button, so no window has to be shown and the real pointer plays
 * no part.
 */
#include "mainwindow/windowbutton.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Converted to one fixed format so that two pictures compare by their pixels.
QImage picture(WindowButton &button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The point (8, 8) is the middle of the 16 x 16 button the tests use.
void enter(WindowButton &button)
{
    QEnterEvent event(QPointF(8, 8), QPointF(8, 8), QPointF(8, 8));
    QCoreApplication::sendEvent(&button, &event);
}

} // namespace

// The caption buttons: their glyphs in three looks, the look a disabled button keeps, and the
// click that every release gives.
class tst_WindowButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Type runs from 0 to 3 and picks the glyph; look is 0 for normal, 1 for hover and 2 for
    // pressed, and indexes the pixmap array in glyphs(). Pairing a drawn pixel with an empty one
    // nearby catches a glyph that is moved or wrongly filled.
    void glyphs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("look");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour"); // invalid: transparent
        // 16 x 16, the size of the title bar's buttons.
        QTest::newRow("minimise bar, normal") << 0 << 0 << QPoint(8, 9) << QColor(Qt::white);
        QTest::newRow("minimise bar, hover") << 0 << 1 << QPoint(8, 9) << QColor(Qt::black);
        QTest::newRow("minimise, above the bar") << 0 << 0 << QPoint(8, 6) << QColor();
        QTest::newRow("restore frame, normal") << 1 << 0 << QPoint(2, 7) << QColor(Qt::white);
        QTest::newRow("restore inside, normal") << 1 << 0 << QPoint(6, 7) << QColor();
        QTest::newRow("restore inside, hover") << 1 << 1 << QPoint(6, 7) << QColor(Qt::black);
        QTest::newRow("restore inside, pressed") << 1 << 2 << QPoint(6, 7) << QColor(Qt::white);
        QTest::newRow("maximise frame, normal") << 2 << 0 << QPoint(0, 8) << QColor(Qt::white);
        QTest::newRow("maximise inside, normal") << 2 << 0 << QPoint(6, 8) << QColor();
        QTest::newRow("maximise inside, pressed") << 2 << 2 << QPoint(6, 8) << QColor(Qt::white);
        QTest::newRow("close cross, normal") << 3 << 0 << QPoint(4, 5) << QColor(Qt::white);
        QTest::newRow("close cross, pressed") << 3 << 2 << QPoint(4, 5) << QColor(Qt::black);
        QTest::newRow("close, between the arms") << 3 << 0 << QPoint(6, 4) << QColor();
    }

    void glyphs()
    {
        QFETCH(int, type);
        QFETCH(int, look);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        WindowButton button(type);
        // The constructor makes no pixmaps; they depend on the size and come with the resize
        // event.
        QVERIFY(!button.normalPixmap && !button.hoverPixmap && !button.pressedPixmap);
        button.resize(16, 16);
        // Qt holds back the resize event of a widget that is not shown, so it is delivered by
        // hand.
        QResizeEvent resize(QSize(16, 16), QSize());
        QCoreApplication::sendEvent(&button, &resize);
        const QPixmap *pixmaps[] = {button.normalPixmap.get(), button.hoverPixmap.get(), button.pressedPixmap.get()};
        QVERIFY(pixmaps[look]);
        QCOMPARE(pixmaps[look]->size(), QSize(16, 16));
        const QColor found = pixmaps[look]->toImage().pixelColor(pixel);
        // For a transparent pixel the alpha alone matters; its colour channels have no visible
        // meaning.
        if (colour.isValid())
            QCOMPARE(found, colour);
        else
            QCOMPARE(found.alpha(), 0);
    }

    // The button shows the look of its state, except when disabled.
    void disabledShowsNormalPicture()
    {
        WindowButton button(WindowButton::Maximize);
        button.resize(16, 16);
        const QImage normal = picture(button);
        enter(button);
        QCOMPARE(button.state, int(WindowButton::Hover));
        QVERIFY(picture(button) != normal);
        // The button was showing its hover look, so the normal picture after this line comes from
        // being disabled.
        button.setEnabled(false);
        QCOMPARE(picture(button), normal);
        // Set directly, because a disabled button does not act on mouse input. Painting must
        // ignore the state, not rely on it having been reset.
        button.state = WindowButton::Pressed;
        QCOMPARE(picture(button), normal);
    }

    // A release emits also off the button; the look then goes back to normal.
    void everyReleaseClicks_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("state");
        QTest::newRow("on the button") << QPoint(8, 8) << int(WindowButton::Hover);
        // (40, 30) lies outside the 16 x 16 button.
        QTest::newRow("slipped off") << QPoint(40, 30) << int(WindowButton::Normal);
    }

    void everyReleaseClicks()
    {
        QFETCH(QPoint, release);
        QFETCH(int, state);
        WindowButton button(WindowButton::Close);
        button.resize(16, 16);
        const QImage normal = picture(button);
        QSignalSpy clicked(&button, &WindowButton::myClicked);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(button.state, int(WindowButton::Pressed));
        // The press alone changes the look; the signal waits for the release.
        QCOMPARE(clicked.size(), 0);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, release);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(button.state, state);
        // On the button the look stays at hover, so just the slipped-off row can be compared with
        // the normal picture.
        if (state == WindowButton::Normal)
            QCOMPARE(picture(button), normal);
    }
};

QTEST_MAIN(tst_WindowButton)
#include "tst_windowbutton.moc"
