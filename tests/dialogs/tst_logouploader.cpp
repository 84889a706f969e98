/*
 * Drives a LogoUploader page through its child widgets and compares the sizes, texts and enabled
 * states that result. Pictures enter either straight through prepareImage() or through btnOpen,
 * with FakePrompter supplying the path a file dialog would return. What the page prepares then
 * decides the preview, the size label and whether btn_ok can be clicked. The last test binds the
 * page to a simulated device and checks that btn_ok needs both a connection and a picture.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/logouploader.h"
#include "mainwindow/support/fakeprompter.h"
#include "support/peerdevice.h"
#include "support/socketthreadsettle.h"
#include "widgets/imagecropper.h"

namespace {

// Returns an empty string when the save fails, so the caller has to check the result before using
// it as a path.
QString writeImage(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

} // namespace

// The home-screen image page: the sizes it prepares, the saved file, what a new binding resets,
// and Upload following the device.
class tst_LogoUploader : public QObject
{
    Q_OBJECT

private:
    // Finds a child by type and object name together. A renamed widget or a wrong type gives null,
    // which the callers dereference without a check.
    template <typename T>
    T *child(LogoUploader &page, const char *name)
    {
        return page.findChild<T *>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase() { PeerDevice::setUpRoutineTiming(); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void sizes_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("prepared");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<bool>("uploadable");

        // The rows imply a 700 x 300 limit for the prepared image and 256 x 256 for the preview,
        // both keeping proportions and cutting fractions. 1400 x 300 is halved to 700 x 150, and
        // the preview height is 150 * 256 / 700 = 54.8, so 54.
        QTest::newRow("wide") << QSize(1400, 300) << QSize(700, 150) << QSize(256, 54) << true;
        QTest::newRow("tall") << QSize(300, 900) << QSize(100, 300) << QSize(85, 256) << true;
        QTest::newRow("fits") << QSize(200, 200) << QSize(200, 200) << QSize(200, 200) << true;
        // Small pictures are not enlarged: 50 x 200 stays as it is and is refused for upload.
        QTest::newRow("too narrow") << QSize(50, 200) << QSize(50, 200) << QSize(50, 200) << false;
        QTest::newRow("nothing") << QSize() << QSize() << QSize() << false;
    }
    void sizes()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, prepared);
        QFETCH(QSize, preview);
        QFETCH(bool, uploadable);
        LogoUploader page;
        // Reports a connection without any device, so that btn_ok depends on the picture alone in
        // this test.
        page.g_connected();
        QPixmap picture;
        // The "nothing" row holds an invalid QSize of -1 x -1. The pixmap then stays null and
        // reports 0 x 0, which is why the expected sizes below are mapped to zero.
        if (image.isValid()) {
            picture = QPixmap(image);
            picture.fill(Qt::darkCyan);
        }
        page.prepareImage(picture);
        QCOMPARE(page.preparedImage().size(), prepared.isValid() ? prepared : QSize(0, 0));
        QCOMPARE(child<QLabel>(page, "label_target")->text(),
                 QStringLiteral("(%1 x %2)").arg(qMax(0, prepared.width())).arg(qMax(0, prepared.height())));
        const QPixmap shown = child<QLabel>(page, "croppedImage")->pixmap();
        QCOMPARE(shown.size(), preview.isValid() ? preview : QSize(0, 0));
        QCOMPARE(child<QPushButton>(page, "btn_ok")->isEnabled(), uploadable);
        // Save is not tied to the upload limit: it is enabled for the narrow picture and for the
        // null one too.
        QVERIFY(child<QPushButton>(page, "btnSave")->isEnabled());
    }

    // Open, Full Sized and Save through files: the saved picture reads back at the prepared size.
    void openAndSave()
    {
        QTemporaryDir dir;
        LogoUploader page;
        FakePrompter boxes;
        page.setPrompter(&boxes);
        // One field answers both the open and the save dialog, so it must be set again before each
        // click that asks for a file.
        boxes.fileAnswer = writeImage(dir, QStringLiteral("logo.png"), 1400, 600);
        QVERIFY(!boxes.fileAnswer.isEmpty());
        child<QPushButton>(page, "btnOpen")->click();
        QCOMPARE(child<QLabel>(page, "label_source")->text(), QStringLiteral("(1400 x 600)"));
        QVERIFY(child<QPushButton>(page, "btnCrop")->isEnabled());
        // Opening loads just the source. There is nothing to save until btnAllImage or a crop has
        // prepared an image.
        QVERIFY(!child<QPushButton>(page, "btnSave")->isEnabled());
        child<QPushButton>(page, "btnAllImage")->click();
        QCOMPARE(page.preparedImage().size(), QSize(700, 300));

        boxes.fileAnswer = dir.filePath(QStringLiteral("prepared.png"));
        child<QPushButton>(page, "btnSave")->click();
        QCOMPARE(QImage(boxes.fileAnswer).size(), QSize(700, 300));
        auto *status = child<QLabel>(page, "labelInfo");
        QCOMPARE(status->text(), LogoUploader::tr("Image file is saved successfully."));
        QCOMPARE(page.statusTicks(), 10);
        // The ticks are called by hand, so the test does not wait for real time. The tenth call
        // brings the count to zero and clears the text.
        for (int tick = 0; tick < 10; ++tick)
            page.timer_timeout();
        QCOMPARE(status->text(), QString());

        // A place that cannot be written says so.
        boxes.fileAnswer = dir.filePath(QStringLiteral("missing/folder/prepared.png"));
        child<QPushButton>(page, "btnSave")->click();
        QVERIFY(status->styleSheet().contains(QLatin1String("red")));
    }

    // Bound to a device of a simulated device: the binding resets the controls, Upload comes
    // with a large enough picture, and goes with the device.
    void followsTheDevice()
    {
        // Declared before the page, so the device outlives the page that is bound to it.
        PeerDevice peer;
        QVERIFY(peer.start(QStringLiteral("1.9.0"), QString()));
        LogoUploader page;
        // Gives the binding something to clear; without a picture the checks after setDevice()
        // would prove nothing.
        page.prepareImage(QPixmap(300, 300));
        page.setDevice(peer.device);
        for (const char *name : {"btnAllImage", "btnCrop", "btnSave"})
            QVERIFY2(!child<QPushButton>(page, name)->isEnabled(), name);
        QVERIFY(!child<QCheckBox>(page, "cbProportionFixed")->isEnabled());
        QCOMPARE(child<QLabel>(page, "label_source")->text(), QString());
        QVERIFY(child<QLabel>(page, "croppedImage")->pixmap().isNull());
        QVERIFY(page.isConnected());
        // The page is connected at this point, so the button is off because the binding dropped
        // the picture.
        QVERIFY(!child<QPushButton>(page, "btn_ok")->isEnabled());

        QPixmap picture(300, 300);
        picture.fill(Qt::darkCyan);
        page.prepareImage(picture);
        QVERIFY(child<QPushButton>(page, "btn_ok")->isEnabled());

        // The loss of connection is noticed with a delay, so the test polls for it while events
        // keep running.
        peer.peer.setAnswersLegacyRequests(false);
        QTRY_VERIFY_WITH_TIMEOUT(!page.isConnected(), PeerDevice::Timeout);
        QVERIFY(!child<QPushButton>(page, "btn_ok")->isEnabled());
        peer.peer.setAnswersLegacyRequests(true);
        QTRY_VERIFY_WITH_TIMEOUT(page.isConnected(), PeerDevice::Timeout);
        // No picture is prepared again: the one from before the break is kept and enables the
        // button once the device is back.
        QVERIFY(child<QPushButton>(page, "btn_ok")->isEnabled());

        QSignalSpy closed(&page, &LogoUploader::myClose);
        child<QPushButton>(page, "btn_cancel")->click();
        QCOMPARE(closed.count(), 1);
        // Cancel also lets go of the device, which is still answering.
        QVERIFY(!page.isConnected());
    }
};

QTEST_MAIN(tst_LogoUploader)
#include "tst_logouploader.moc"
