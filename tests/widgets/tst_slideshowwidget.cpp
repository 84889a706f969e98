/*
 * Runs one set of checks over two widgets that step through frames, a label with pixmaps and a
 * button with icons. Animator owns whichever of the two a test row asks for and forwards to it, so
 * the test functions stay the same for both. Frames are plain colour swatches, which lets a
 * displayed picture be read back as a frame number. ticks() calls the timeout slot by hand for
 * exact steps, while timerDrivesFrames() lets the real timer do it.
 */
#include "widgets/slideshowbutton.h"
#include "widgets/slideshowwidget.h"

#include <QTest>

namespace {

// A colour's position here is its frame number, so setFrames() can take at most three.
const QList<QColor> kColours = {Qt::red, Qt::green, Qt::blue};

QPixmap swatch(const QColor &colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return pixmap;
}

// Which of kColours a picture shows; -1 for none.
int colourIndex(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return -1;
    return int(kColours.indexOf(pixmap.toImage().pixelColor(0, 0)));
}

// The two frame animators behind one face: a label showing pixmaps, a button showing icons.
struct Animator
{
    explicit Animator(bool button)
    {
        // The parameter hides the member of the same name, so the pointer needs this-> here; in
        // the other methods a bare button tests the pointer.
        if (button)
            this->button = std::make_unique<slideshowbutton>();
        else
            label = std::make_unique<slideshowwidget>();
    }

    void setFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (button)
                button->icons.append(QIcon(swatch(kColours.at(i))));
            else
                label->frames.append(swatch(kColours.at(i)));
        }
    }
    int &frameIndex() { return button ? button->frameIndex : label->frameIndex; }
    QTimer &timer() { return button ? button->timer : label->timer; }
    void tick() { button ? button->slot_onTimeout() : label->slot_onTimeout(); }
    int shown() const
    {
        if (button)
            return button->icon().isNull() ? -1 : colourIndex(button->icon().pixmap(4, 4));
        return colourIndex(label->pixmap());
    }

    std::unique_ptr<slideshowwidget> label;
    std::unique_ptr<slideshowbutton> button;
};

} // namespace

class tst_SlideshowWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticks_data()
    {
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<QList<int>>("shown");

        for (bool button : {false, true}) {
            const char *kind = button ? "button: " : "label: ";
            QTest::addRow("%sthree frames go round", kind) << button << 3 << 0 << QList<int>{0, 1, 2, 0, 1};
            QTest::addRow("%swithout frames a tick does nothing", kind) << button << 0 << 0 << QList<int>{-1, -1};
            // Index 5 with two frames: the first tick must show frame 0, then 1, then 0 again.
            QTest::addRow("%san index past a shortened list starts over", kind) << button << 2 << 5 << QList<int>{0, 1, 0};
        }
    }

    // Each tick shows the frame at frameIndex, then moves on.
    void ticks()
    {
        QFETCH(bool, button);
        QFETCH(int, frames);
        QFETCH(int, startIndex);
        QFETCH(QList<int>, shown);

        Animator a(button);
        a.setFrames(frames);
        a.frameIndex() = startIndex;
        QList<int> seen;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            a.tick();
            seen.append(a.shown());
        }
        QCOMPARE(seen, shown);
    }

    // Started by its owner, the timer drives the frames until stopped.
    void timerDrivesFrames_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("label") << false;
        QTest::newRow("button") << true;
    }

    void timerDrivesFrames()
    {
        QFETCH(bool, button);

        Animator a(button);
        a.setFrames(3);
        a.tick();
        QCOMPARE(a.shown(), 0);
        a.timer().start(5);
        // Frame 0 came from the tick by hand, so reaching frame 2 takes at least two timeouts.
        QTRY_COMPARE_WITH_TIMEOUT(a.shown(), 2, 2000);
        a.timer().stop();
    }
};

QTEST_MAIN(tst_SlideshowWidget)
#include "tst_slideshowwidget.moc"
