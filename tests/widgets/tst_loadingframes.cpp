#include "widgets/loadingframes.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

class tst_LoadingFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Frame i is the i-th 33 x 33 square from the top of the strip; there are no others.
    void framesAreTheSquaresOfTheStrip()
    {
        const QImage strip(QStringLiteral(":/icons/icons/loading-blue.png"));
        QCOMPARE(strip.size(), QSize(33, 264));

        QList<QImage> frames;
        for (int i = 0; i < LoadingFrames::kFrameCount; ++i) {
            const QPixmap frame = loadingFrame(i);
            QCOMPARE(frame.size(), QSize(33, 33));
            // A pixmap keeps premultiplied pixels, and turning them back into straight alpha rounds
            // the halves differently from one processor to another: the expected square goes through
            // the same conversion, so only the choice of square is compared.
            const QImage square = QPixmap::fromImage(strip.copy(0, 33 * i, 33, 33)).toImage();
            QCOMPARE(frame.toImage(), square);
            QVERIFY2(!frames.contains(frame.toImage()), "every frame of the spinner differs");
            frames.append(frame.toImage());
        }
        QVERIFY(loadingFrame(8).isNull());
        QVERIFY(loadingFrame(-1).isNull());
    }
};

QTEST_MAIN(tst_LoadingFrames)
#include "tst_loadingframes.moc"
