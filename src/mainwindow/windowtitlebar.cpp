/*
 * Paints the caption strip and moves, maximises and restores the window it sits in. The maximized
 * flag steers nearly everything: toggling it changes the bar's height, the resize that follows
 * lays out the buttons and redraws their backgrounds, and the mouse handlers read it to allow or
 * refuse dragging. Quitting is only asked for and announced by a signal; ending the program is
 * left to the receiver.
 */
#include "mainwindow/windowtitlebar.h"

#include "core/languages.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "mainwindow/aboutclick.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int kYes = 96;
constexpr int kNo = 97;
// Button backgrounds: 30 x 16, each 31 pixels left of the next, the close one 31 from the edge.
constexpr int kBackgroundWidth = 30;
constexpr int kBackgroundHeight = 16;
constexpr qreal kBackgroundRadius = 2.5;
constexpr int kGlyphSize = 16;
// The corner the caption buttons take, where the cursor is an arrow rather than a hand.
constexpr int kButtonCornerWidth = 95;
constexpr int kButtonCornerHeight = 34;

WindowTitleBar *g_titleBar = nullptr;

// Picks one of four images by the backend setting, which must read exactly "True", and by the
// language. The constructor reads this once, so a later change of either does not reach a bar
// already built.
QString logoPath()
{
    const bool backend = MySetting::getInstance()->get(QStringLiteral("EnableBackendServer"), QStringLiteral("False"))
        == QLatin1String("True");
    const bool chinese = Languages::getInstance()->currentLanguage() == QLatin1String("zh_cn");
    if (backend)
        return chinese ? QStringLiteral(":/icons/icons/Logo_CN_White.png") : QStringLiteral(":/icons/icons/Logo_White.png");
    return chinese ? QStringLiteral(":/icons/icons/Logo_CN.png") : QStringLiteral(":/icons/icons/Logo.PNG");
}

QLinearGradient buttonGradient(const char *top, const char *bottom)
{
    // The gradient is fixed to the painter's coordinates and not to the shape filled with it.
    QLinearGradient gradient(0, 0, 0, kBackgroundHeight);
    gradient.setColorAt(0, QColor(QLatin1String(top)));
    gradient.setColorAt(1, QColor(QLatin1String(bottom)));
    return gradient;
}

// A compositor that places windows itself (Wayland) ignores a program moving its own window; there
// the compositor must run the move.
bool windowMovesBySystem()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// The child widgets are members that also have the bar as parent. Members are destroyed before the
// QWidget base, and each leaves the parent's child list as it goes, so none is deleted twice.
WindowTitleBar::WindowTitleBar(QWidget *parent)
    : QWidget(parent)
    , titleLabel(this)
    , logoLabel(this)
    , btnMinimize(WindowButton::Minimize, this)
    , btnRestore(WindowButton::Restore, this)
    , btnMaximize(WindowButton::Maximize, this)
    , btnClose(WindowButton::Close, this)
{
    g_titleBar = this;
    logo = QPixmap(logoPath());
    setFixedHeight(NormalHeight);
    // The label marks the area that takes clicks; the picture itself is painted by paintEvent().
    logoLabel.setGeometry(0, 32, LogoWidth, LogoHeight);
    logoLabel.installEventFilter(this);
    connect(&btnMinimize, &WindowButton::myClicked, this, &WindowTitleBar::Minimized);
    // Both buttons call the same slot because it toggles; only one of them is shown at a time.
    connect(&btnRestore, &WindowButton::myClicked, this, &WindowTitleBar::Maximized);
    connect(&btnMaximize, &WindowButton::myClicked, this, &WindowTitleBar::Maximized);
    connect(&btnClose, &WindowButton::myClicked, this, &WindowTitleBar::Quit);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // on mere hovering.
    setAttribute(Qt::WA_MouseTracking);
}

WindowTitleBar::~WindowTitleBar()
{
    // A newer bar may have taken the pointer over; it must survive the end of an older one.
    if (g_titleBar == this)
        g_titleBar = nullptr;
}

WindowTitleBar *WindowTitleBar::instance()
{
    return g_titleBar;
}

void WindowTitleBar::Minimized()
{
    window()->showMinimized();
}

void WindowTitleBar::Restore()
{
    window()->showNormal();
}

void WindowTitleBar::Maximized()
{
    QWidget *top = window();
    if (maximized) {
        // The flag and offsets are set before the height, since the height change from 59 to 67
        // triggers resizeEvent(), which reads them to choose and place the buttons.
        maximized = false;
        buttonTop = 8;
        dragOffsetX = 16;
        setFixedHeight(NormalHeight);
        top->showNormal();
        top->setGeometry(normalGeometry);
        return;
    }
    maximized = true;
    buttonTop = 0;
    dragOffsetX = 0;
    setFixedHeight(MaximizedHeight);
    // Must be taken before the window is moved and resized below, or restoring would bring back
    // the maximised geometry.
    normalGeometry = top->geometry();
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // No screen is found when the cursor's position lies on none; the window's own screen then
    // serves.
    if (!screen)
        screen = top->screen();
    if (!screen)
        return;
    // The available area leaves out space the desktop reserves, such as a task bar.
    const QRect area = screen->availableGeometry();
    top->move(area.topLeft());
    top->resize(area.size());
}

void WindowTitleBar::Quit()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zelo Fleet Console"),
                    tr("Do you want to exit this program?\n"), QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlags(Qt::Dialog);
    box.button(QMessageBox::Yes)->setText(Messages::getInstance()->get(kYes));
    box.button(QMessageBox::No)->setText(Messages::getInstance()->get(kNo));
    if (box.exec() == QMessageBox::Yes)
        emit sig_aboutToQuit();
}

void WindowTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (!maximized) {
        // When the system takes over the move, dragging stays false so that mouseMoveEvent() does
        // not move the window as well. If it refuses, the bar's own drag below is used.
        if (event->button() == Qt::LeftButton && windowMovesBySystem() && window()->windowHandle()
            && window()->windowHandle()->startSystemMove()) {
            event->ignore();
            return;
        }
        dragging = true;
        pressPos = event->position().toPoint();
        setCursor(Qt::SizeAllCursor);
    }
    event->ignore();
}

void WindowTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    if (!maximized)
        setCursor(Qt::OpenHandCursor);
    event->ignore();
}

void WindowTitleBar::mouseDoubleClickEvent(QMouseEvent *)
{
    // The base handler would treat this as another press; not calling it keeps a double click from
    // starting a drag.
    Maximized();
}

void WindowTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging) {
        // Keeps the grabbed point under the cursor. With a press at (100, 20) in the bar and the
        // cursor at (500, 300) on the screen, the window goes to (384, 280), as the bar starts 16
        // pixels inside it.
        window()->move(event->globalPosition().toPoint() - pressPos - QPoint(dragOffsetX, 0));
    } else if (maximized) {
        setCursor(Qt::ArrowCursor);
    } else {
        const QPoint pos = event->position().toPoint();
        // In a bar 400 pixels wide the corner starts at x 305, just left of the first button
        // background at 307.
        const bool overButtons = pos.x() >= width() - kButtonCornerWidth && pos.y() <= kButtonCornerHeight;
        setCursor(overButtons ? Qt::ArrowCursor : Qt::OpenHandCursor);
    }
    event->ignore();
}

void WindowTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn one pixel down to line up with the buttons, which resizeEvent() places at buttonTop +
    // 1.
    if (background)
        painter.drawPixmap(0, 1, *background);
    if (maximized)
        painter.drawPixmap(2, 22, logo);
    else
        painter.drawPixmap(0, 28, logo);
}

void WindowTitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    auto pixmap = std::make_unique<QPixmap>(size());
    // A new pixmap has undefined content, so it must be cleared before the backgrounds are drawn.
    // The inner block ends the painter before the pixmap goes into use.
    pixmap->fill(Qt::transparent);
    {
        QPainter painter(pixmap.get());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const auto backgroundAt = [&](int x) {
            painter.drawRoundedRect(QRectF(x, buttonTop, kBackgroundWidth, kBackgroundHeight), kBackgroundRadius,
                                    kBackgroundRadius, Qt::AbsoluteSize);
        };
        // The gradients span y 0 to 16 of the bar, so buttons set lower end in the bottom colour.
        painter.setBrush(buttonGradient("#999999", "#4D4D4D"));
        // At width 400 the backgrounds start at 307, 338 and 369 and the glyph buttons at 315, 346
        // and 377, 8 pixels into each.
        backgroundAt(w - 93);
        btnMinimize.setGeometry(w - 85, buttonTop + 1, kGlyphSize, kGlyphSize);
        backgroundAt(w - 62);
        // Restore and maximise share the middle place; the hidden one is positioned when a later
        // resize shows it.
        WindowButton &shown = maximized ? btnRestore : btnMaximize;
        WindowButton &hidden = maximized ? btnMaximize : btnRestore;
        hidden.hide();
        shown.show();
        shown.setGeometry(w - 54, buttonTop + 1, kGlyphSize, kGlyphSize);
        painter.setBrush(buttonGradient("#6EAFC8", "#326989"));
        backgroundAt(w - 31);
        btnClose.setGeometry(w - 23, buttonTop + 1, kGlyphSize, kGlyphSize);
    }
    background = std::move(pixmap);
    // Ends at w - 100, clear of the first button background at w - 93.
    titleLabel.setGeometry(16, buttonTop + 2, w - 116, 29);
}

bool WindowTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &logoLabel)
        return QWidget::eventFilter(watched, event);
    // Read as unsigned, a negative coordinate is outside too.
    return filterAboutClick(event, logoPressOutside, [](const QPoint &pos) {
        // The limits themselves count as inside: x 154 is in, x 155 is out, and x -1 turns into a
        // huge number and is out.
        return unsigned(pos.x()) > unsigned(LogoWidth) || unsigned(pos.y()) > unsigned(LogoHeight);
    });
}
