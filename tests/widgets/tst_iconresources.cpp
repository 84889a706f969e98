/*
 * Loads the application's pictures from the compiled-in resources and checks that Qt can decode
 * them. Still pictures are tested by name, one data row each, and the animated loader is read
 * frame by frame. A name that does not exist is tried as well, to show that a failed load is
 * noticed.
 */
#include <QImageReader>
#include <QMovie>
#include <QPixmap>
#include <QTest>

// The widgets and the main window load their pictures by these names; every one of them must be
// there, in a format Qt reads.
class tst_IconResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconLoads_data()
    {
        QTest::addColumn<QString>("name");
        // Resource names are matched with their case, so an entry has to be spelled exactly as in
        // the resource, as with "Logo.PNG". A picture added to the resources is covered once its
        // name stands here.
        const char *const names[] = {
            "Device-Discovery.png", "Logo.PNG", "Logo_CN.png", "Logo_CN_White.png", "Logo_White.png",
            "ZP-Live-Hubs.png", "add_2.png", "add_3.png", "announcement.png", "arrow-left2.png",
            "arrow_down2.png", "arrow_down3.png", "checked.png", "clear_small.png", "data.png", "dummy.png",
            "exclamation.png", "export.png", "icon.png", "icon_trash_grey.png", "import.png",
            "led_gray.png", "led_green.png", "led_orange.png", "led_red.png", "loading-blue.png",
            "no.png", "preferences.png", "search.png", "settings_2.png", "upgrade2.png",
            "upgrade2-1.png", "upgrade2-2.png", "upgrade2-3.png", "upgrade2-4.png", "upload_1.png",
            "upload_2.png", "warning.png", "InsertRemovePanel/plus-icon.png",
            "InsertRemovePanel/plus-icon-hover.png", "InsertRemovePanel/plus-icon-pressed.png",
            "InsertRemovePanel/minus-icon.png", "InsertRemovePanel/minus-icon-hover.png",
            "InsertRemovePanel/minus-icon-pressed.png", "edit_black.png", "ok.png", "start_normal.png",
            "stop_normal.png", "transparent.png", "zp_moderator.png", "zp_moderator_disable.png", "zp_source.png",
            "zp_source_disable.png", "zp_screen_1.png", "zp_screen_2.png", "zp_screen_3.png", "zp_screen_4.png",
            "zp_receiver_1.png", "zp_receiver_2.png", "zp_receiver_3.png", "zp_receiver_4.png",
        };
        // The file name serves as the row's name too, so a failure says which picture is at fault.
        for (const char *name : names)
            QTest::newRow(name) << QStringLiteral(":/icons/icons/") + QLatin1String(name);
    }

    void iconLoads()
    {
        QFETCH(QString, name);
        // A pixmap is null both when the file is missing and when no image plugin can read it;
        // this one check covers the two cases.
        QVERIFY(!QPixmap(name).isNull());
    }

    // The light box's loader is an animation whose frames all decode and differ.
    void loaderAnimates()
    {
        QImageReader reader(QStringLiteral(":/icons/icons/loader.gif"));
        QVERIFY(reader.supportsAnimation());
        // The count has to match the loop below, which reads exactly this many frames.
        QCOMPARE(reader.imageCount(), 8);
        QList<QImage> frames;
        for (int i = 0; i < 8; ++i) {
            // Each read() moves on to the animation's next frame, so the order of calls matters
            // and no frame is seen twice.
            const QImage frame = reader.read();
            QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
            // Compares the content with all earlier frames, not just the previous one, so a repeat
            // further apart is found as well.
            QVERIFY(!frames.contains(frame));
            frames.append(frame);
        }
        // The widgets' side of an animation is QMovie, which must accept the file too.
        QVERIFY(QMovie(QStringLiteral(":/icons/icons/loader.gif")).isValid());
    }

    // The counterpart to iconLoads: without it, a null check that could not fail would go
    // unnoticed.
    void missingNameIsNull()
    {
        QVERIFY(QPixmap(QStringLiteral(":/icons/icons/no-such-icon.png")).isNull());
    }
};

QTEST_MAIN(tst_IconResources)
#include "tst_iconresources.moc"
