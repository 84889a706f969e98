#pragma once

#include "mainwindow/windowbutton.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

// The caption strip of the frameless main window: the product logo (a click opens the About box),
// dragging, maximising and restoring (double click or button), minimising, and a question before
// quitting. Maximising is the bar's own: it lays the window over the available area of the screen
// under the mouse cursor and puts back the exact geometry on restore; the window never enters the
// system's maximised state, so the window reads isMaximized() here. GUI thread only.
class WindowTitleBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowTitleBar)

public:
    static constexpr int NormalHeight = 67;
    static constexpr int MaximizedHeight = 59;
    static constexpr int LogoWidth = 154;
    static constexpr int LogoHeight = 26;

    explicit WindowTitleBar(QWidget *parent = nullptr);
    ~WindowTitleBar() override;

    // The bar built last, or null before one is built and after it is gone.
    static WindowTitleBar *instance();
    bool isMaximized() const { return maximized; }

    // The three button backgrounds; rebuilt on every resize, null before the first.
    std::unique_ptr<QPixmap> background;
    QPixmap logo;
    QLabel titleLabel;
    QLabel logoLabel;
    WindowButton btnMinimize;
    WindowButton btnRestore;
    WindowButton btnMaximize;
    WindowButton btnClose;
    bool dragging = false;
    // Where the drag began, in bar coordinates.
    QPoint pressPos;
    bool maximized = false;
    // The window's geometry before it was maximised.
    QRect normalGeometry;
    // Where the bar sits in the window (the window's side margin) and where its buttons sit in
    // the bar; both 0 while maximised, as the window then has no margins.
    int dragOffsetX = 16;
    int buttonTop = 8;
    // The pointer left the logo after the press, so the release does not count as a click.
    bool logoPressOutside = false;

Q_SIGNALS:
    void sig_aboutToQuit();

public Q_SLOTS:
    void UpdateWindowTitle() {}
    void Minimized();
    // Maximises or restores, whichever the window is not.
    void Maximized();
    void Restore();
    // Asks whether to quit; emits sig_aboutToQuit() on Yes.
    void Quit();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *) override {}
    void leaveEvent(QEvent *) override {}
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
