#pragma once

#include <QPixmap>
#include <QPushButton>

// An image button: it shows the normal image, the pressed one while held down, and takes the size
// of the image it shows. Its face is transparent, so only the image is seen.
class CustomQPushButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomQPushButton)

public:
    explicit CustomQPushButton(QWidget *parent = nullptr);
    ~CustomQPushButton() override;

    // Stores the normal image and shows it at once.
    void setNormalPixmap(const QPixmap &pixmap);
    // Stores the image shown while the button is held down.
    void setPressedPixmap(const QPixmap &pixmap);

protected Q_SLOTS:
    virtual void __onKeyPressed();
    virtual void __onKeyReleased();

private:
    void _show(const QPixmap &pixmap);

    QPixmap _normal;
    QPixmap _pressed;
};
