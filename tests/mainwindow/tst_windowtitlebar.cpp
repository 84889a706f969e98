#include "mainwindow/support/modalcloser.h"
#include "mainwindow/support/mouseevents.h"

#include "core/languages.h"
#include "core/mysetting.h"
#include "mainwindow/windowtitlebar.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The bar in a window laid out as the main window is while not maximised: 16 pixels each side.
struct Window
{
    Window()
    {
        // Frameless as the main window, so that its position is that of its contents.
        top.setWindowFlags(Qt::FramelessWindowHint);
        // The top margin is 0, so the bar touches the upper edge of the window. The width of 832
        // less 16 on each side leaves the bar 800 pixels, the width the expected positions below
        // are worked out for.
        auto *layout = new QVBoxLayout(&top);
        layout->setContentsMargins(16, 0, 16, 16);
        layout->addWidget(bar);
        // The stretch takes the spare height, so the bar is not pulled taller than it wants to be.
        layout->addStretch();
        top.setGeometry(QRect(40, 50, 832, 300));
    }

    // False when the window is not exposed within Qt's default wait, so callers wrap it in QVERIFY
    // and stop there.
    bool show()
    {
        top.show();
        return QTest::qWaitForWindowExposed(&top);
    }

    QWidget top;
    // Declared after top because members are initialised in order of declaration and the bar needs
    // its parent. The parent also owns it, so nothing deletes it here.
    WindowTitleBar *bar = new WindowTitleBar(&top);
};

// Alpha of one pixel: 0 is fully transparent, 255 fully opaque. The tests use it to find the edges
// of what was painted.
int alphaAt(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y).alpha();
}

} // namespace

// The frameless window's caption: button places, maximising and restoring, dragging, the quit
// question, the logo click and the logo choice.
class tst_WindowTitleBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row. It undoes what logo() changes: an empty
    // setting selects the plain logo files, and language 5 is the English that quitQuestion()
    // compares its texts with.
    void cleanup()
    {
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), QString());
        Languages::getInstance()->load(5);
    }

    void captionAt800Pixels()
    {
        Window window;
        QVERIFY(window.show());
        WindowTitleBar &bar = *window.bar;
        QCOMPARE(WindowTitleBar::instance(), &bar);
        QCOMPARE(bar.width(), 800);
        QCOMPARE(bar.height(), 67);
        // Checked before the loop because a failed QVERIFY leaves the function, and the lines
        // below dereference the pointer.
        QVERIFY(bar.background);
        // The backgrounds start at 707, 738 and 769 and are 30 wide, 8 below the top.
        for (int left : {707, 738, 769}) {
            // Transparent just before the left edge and at left + 30, opaque at left and left +
            // 29: together these pin the width to 30. For 707 the last painted column is 736, and
            // 737 is the gap before the next background at 738.
            QCOMPARE(alphaAt(*bar.background, left - 1, 16), 0);
            QCOMPARE(alphaAt(*bar.background, left, 16), 255);
            QCOMPARE(alphaAt(*bar.background, left + 29, 16), 255);
            QCOMPARE(alphaAt(*bar.background, left + 30, 16), 0);
            QCOMPARE(alphaAt(*bar.background, left + 15, 7), 0);
        }
        // One sample in the middle of the first background and one in the last: equal red and blue
        // mean a neutral grey, more blue than red marks the close button.
        const QColor grey = bar.background->toImage().pixelColor(707 + 15, 20);
        const QColor blue = bar.background->toImage().pixelColor(769 + 15, 20);
        QCOMPARE(grey.red(), grey.blue());
        QVERIFY(blue.blue() > blue.red());
        // Each button is 16 pixels wide and starts 8 pixels into its background: 707 + 8 = 715,
        // 738 + 8 = 746, 769 + 8 = 777.
        QCOMPARE(bar.btnMinimize.geometry(), QRect(715, 9, 16, 16));
        QCOMPARE(bar.btnMaximize.geometry(), QRect(746, 9, 16, 16));
        QCOMPARE(bar.btnClose.geometry(), QRect(777, 9, 16, 16));
        QVERIFY(bar.btnRestore.isHidden());
        // The title ends at 16 + 684 = 700, 7 pixels short of the first button background.
        QCOMPARE(bar.titleLabel.geometry(), QRect(16, 10, 684, 29));
        QCOMPARE(bar.logoLabel.geometry(), QRect(0, 32, 154, 26));
    }

    // Double click maximises over the available area of the screen under the cursor, not the
    // window's own; the restore button gives back the geometry exactly.
    void maximiseAndRestore_data()
    {
        // An index into QGuiApplication::screens(): 0 is the screen the window opens on, 1 the one
        // to its right.
        QTest::addColumn<int>("cursorScreen");
        QTest::newRow("cursor on the window's screen") << 0;
        QTest::newRow("cursor on the other screen") << 1;
    }

    void maximiseAndRestore()
    {
        QFETCH(int, cursorScreen);
        const QList<QScreen *> screens = QGuiApplication::screens();
        // The second data row indexes screen 1, so a run without the two configured screens has to
        // stop here.
        QCOMPARE(screens.size(), 2);
        Window window;
        QVERIFY(window.show());
        WindowTitleBar &bar = *window.bar;
        const QRect before = window.top.geometry();
        QCOMPARE(window.top.screen(), screens.first());
        // The cursor is placed on purpose, since its screen is what decides where the window goes.
        QCursor::setPos(screens.at(cursorScreen)->geometry().center());

        // The point lies below the title label, which ends at y = 10 + 29 = 39, and right of the
        // logo, so it is bare caption.
        QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(300, 40));
        QVERIFY(bar.isMaximized());
        QCOMPARE(window.top.geometry(), screens.at(cursorScreen)->availableGeometry());
        // The bar keeps its own maximised state and sets the geometry; the window state known to
        // Qt stays normal.
        QVERIFY(!window.top.isMaximized());
        // Maximised, the bar loses 8 pixels of height, 67 to 59, and the buttons move up by the
        // same 8, from y 9 to y 1.
        QCOMPARE(bar.height(), 59);
        // The exchange of the two buttons may finish after the geometry has changed, hence the
        // wait.
        QTRY_VERIFY_WITH_TIMEOUT(bar.btnMaximize.isHidden(), 5000);
        QVERIFY(!bar.btnRestore.isHidden());
        QCOMPARE(bar.btnRestore.y(), 1);

        QTest::mouseClick(&bar.btnRestore, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!bar.isMaximized());
        QCOMPARE(window.top.geometry(), before);
        QCOMPARE(bar.height(), 67);
        QTRY_VERIFY_WITH_TIMEOUT(bar.btnRestore.isHidden(), 5000);
        QCOMPARE(bar.btnMaximize.y(), 9);
    }

    // Dragging keeps the window under the pointer; a maximised window stays where it is.
    void drag_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }

    void drag()
    {
        QFETCH(bool, maximised);
        Window window;
        QVERIFY(window.show());
        WindowTitleBar &bar = *window.bar;
        // The second row of maximiseAndRestore() leaves the cursor on the other screen; this
        // brings it back to the window's screen before the bar is maximised or dragged.
        QCursor::setPos(window.top.screen()->geometry().center());
        if (maximised)
            bar.Maximized();
        // Read after maximising, so that the maximised row compares with the maximised position
        // and not the one before it.
        const QPoint start = window.top.pos();

        sendMouse(&bar, QEvent::MouseButtonPress, QPoint(300, 40), Qt::LeftButton);
        sendMouse(&bar, QEvent::MouseMove, QPoint(330, 25), Qt::LeftButton);
        if (maximised) {
            QCOMPARE(window.top.pos(), start);
            QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
        } else {
            // The pointer went from (300, 40) to (330, 25), so the window must follow by (30,
            // -15): from (40, 50) to (70, 35).
            QCOMPARE(window.top.pos(), start + QPoint(30, -15));
            QCOMPARE(bar.cursor().shape(), Qt::SizeAllCursor);
        }
        sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(330, 25), Qt::NoButton);
        QCOMPARE(bar.cursor().shape(), maximised ? Qt::ArrowCursor : Qt::OpenHandCursor);
    }

    // Hovering: a hand over the bar, an arrow in the corner of the caption buttons.
    void hoverCursor_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("shape");
        QTest::newRow("caption") << QPoint(300, 20) << int(Qt::OpenHandCursor);
        // The rows probe both sides of the corner's border: x 705 is inside and 704 outside, y 34
        // is inside and 35 below it.
        QTest::newRow("button corner") << QPoint(705, 34) << int(Qt::ArrowCursor);
        QTest::newRow("left of the corner") << QPoint(704, 20) << int(Qt::OpenHandCursor);
        QTest::newRow("below the corner") << QPoint(760, 35) << int(Qt::OpenHandCursor);
    }

    void hoverCursor()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, shape);
        Window window;
        QVERIFY(window.show());
        // No button is held, so the bar has to treat the move as hovering and not as a drag.
        sendMouse(window.bar, QEvent::MouseMove, pos, Qt::NoButton);
        QCOMPARE(int(window.bar->cursor().shape()), shape);
    }

    // The close button asks first; only Yes lets the program quit.
    void quitQuestion_data()
    {
        QTest::addColumn<int>("answer"); // 0: the box is closed
        QTest::addColumn<int>("quits");
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
        QTest::newRow("no") << int(QMessageBox::No) << 0;
        QTest::newRow("box closed") << 0 << 0;
    }

    void quitQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, quits);
        Window window;
        QVERIFY(window.show());
        QSignalSpy aboutToQuit(window.bar, &WindowTitleBar::sig_aboutToQuit);
        QString title, text, yes, no;
        // Set up before the click, because the result is read straight after it with no further
        // wait. The texts are copied out while the box still exists.
        ModalCloser closer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // Some other modal window is closed too, so the run does not hang on it; the
            // comparison of closer.seen then reports it.
            if (!box) {
                modal->close();
                return;
            }
            title = box->windowTitle();
            text = box->text();
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            if (answer)
                box->button(QMessageBox::StandardButton(answer))->click();
            else
                box->close();
        });
        QTest::mouseClick(&window.bar->btnClose, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(closer.seen, QStringList{"QMessageBox"});
        QCOMPARE(title, QStringLiteral("Zelo Fleet Console"));
        QCOMPARE(text, QStringLiteral("Do you want to exit this program?\n"));
        QCOMPARE(yes, QStringLiteral("Yes"));
        QCOMPARE(no, QStringLiteral("No"));
        // Yes gives one signal, while No and closing the box without an answer give none.
        QCOMPARE(aboutToQuit.size(), quits);
    }

    // Press and release on the logo opens the About box, unless the pointer was last outside.
    void logoClick_data()
    {
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<int>("opens");
        QTest::newRow("still") << QList<QPoint>{} << 1;
        QTest::newRow("moved inside") << QList<QPoint>{{100, 20}} << 1;
        // The logo is 154 by 26, so its last pixel is (153, 25). The point one past it still
        // counts as inside, while y 27 does not.
        QTest::newRow("right edge counts as inside") << QList<QPoint>{{154, 26}} << 1;
        QTest::newRow("moved out") << QList<QPoint>{{200, 10}} << 0;
        QTest::newRow("moved out below") << QList<QPoint>{{10, 27}} << 0;
        QTest::newRow("negative x") << QList<QPoint>{{-1, 10}} << 0;
        // Only the last position decides: leaving the logo does not cancel the click if the
        // pointer returns before the release.
        QTest::newRow("out and back in") << QList<QPoint>{{-5, 10}, {20, 10}} << 1;
    }

    void logoClick()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(int, opens);
        Window window;
        QLabel *logo = &window.bar->logoLabel;
        ModalCloser closer([](QWidget *modal) { modal->close(); });
        sendMouse(logo, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        for (const QPoint &pos : moves)
            sendMouse(logo, QEvent::MouseMove, pos, Qt::LeftButton);
        // The release comes where the pointer was last. With no moves that is the point of the
        // press, as last() must not be called on an empty list.
        sendMouse(logo, QEvent::MouseButtonRelease, moves.isEmpty() ? QPoint(10, 10) : moves.last(), Qt::NoButton);
        QCOMPARE(closer.seen, opens ? QStringList{"About"} : QStringList());
        QVERIFY(!closer.timedOut);
    }

    void logo_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("file, English") << QString() << 5 << ":/icons/icons/Logo.PNG";
        QTest::newRow("file, Chinese") << QString() << 0 << ":/icons/icons/Logo_CN.png";
        QTest::newRow("backend, English") << "True" << 5 << ":/icons/icons/Logo_White.png";
        QTest::newRow("backend, Chinese") << "True" << 0 << ":/icons/icons/Logo_CN_White.png";
        // The setting is compared with its letter case: a small "true" still gives the plain logo.
        QTest::newRow("backend only for exactly True") << "true" << 5 << ":/icons/icons/Logo.PNG";
    }

    void logo()
    {
        QFETCH(QString, backend);
        QFETCH(int, language);
        QFETCH(QString, path);
        // Setting and language are in place before the bar is made, so the logo it picks while
        // being constructed already reflects them.
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), backend);
        Languages::getInstance()->load(language);
        WindowTitleBar bar;
        // Without this, a path missing from the resources could pass, since two null images
        // compare equal.
        QVERIFY(!bar.logo.isNull());
        // Both sides go through a pixmap: its premultiplied pixels do not come back exactly on every
        // processor, and what is checked is which file the bar shows.
        QCOMPARE(bar.logo.toImage(), QPixmap(path).toImage());
    }
};

// Two screens side by side, so that maximising can show which screen it picks.
int main(int argc, char *argv[])
{
    // Lives until main() returns, so the file is there for as long as the application runs.
    QTemporaryFile config;
    if (!config.open())
        return 1;
    config.write(R"({"screens": [{"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768},
                                 {"name": "right", "x": 1024, "y": 0, "width": 1280, "height": 800}]})");
    // Pushes the buffered text to disk; the platform plugin opens the file by name and would
    // otherwise find it empty.
    config.flush();
    // Has to come before QApplication, whose constructor loads the platform plugin and reads this
    // variable.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    tst_WindowTitleBar test;
    return execTestsRoutingWorkerThreadMessages(&test, argc, argv);
}
#include "tst_windowtitlebar.moc"
