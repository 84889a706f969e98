#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

// A caption button of the frameless main window that draws its own glyph (minimise, restore,
// maximise or close) in three looks, normal, hover and pressed, rebuilt at every resize. A
// disabled button always shows the normal look. Every release emits myClicked(), also one off the
// button, so a press that slips off the small glyph still counts.
class WindowButton final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowButton)

public:
    enum Type {
        Minimize = 0,
        Restore = 1,
        Maximize = 2,
        Close = 3,
    };
    enum State {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
    };

    explicit WindowButton(int type, QWidget *parent = nullptr);
    ~WindowButton() override;

    int type = Minimize;
    int state = Normal;
    // Null until the first resize.
    std::unique_ptr<QPixmap> normalPixmap;
    std::unique_ptr<QPixmap> hoverPixmap;
    std::unique_ptr<QPixmap> pressedPixmap;

Q_SIGNALS:
    void myClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawGlyph(QPixmap &pixmap, int look) const;
};
