#pragma once

#include <QColor>
#include <QPushButton>

// A push button that shows its colour as a swatch icon and opens the colour dialog (with alpha)
// when clicked. Only a colour chosen in the dialog that differs from the current one emits
// currentColorChanged; setColor never does. The dialog goes through chooser when one is set, so
// tests answer it.
class ColorPickerButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorPickerButton)

public:
    struct Chooser
    {
        // The chosen colour, or an invalid one when the dialog was cancelled.
        QColor (*function)(void *context, const QColor &initial, QWidget *parent) = nullptr;
        void *context = nullptr;
    };

    explicit ColorPickerButton(QWidget *parent = nullptr);
    ColorPickerButton(const QColor &color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return _color; }
    // The swatch as it is drawn for the current colour at the icon size.
    QPixmap swatch() const;

    Chooser chooser;

Q_SIGNALS:
    void currentColorChanged(const QColor &color);

public Q_SLOTS:
    void onClicked(bool checked = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color = QColor(0, 0, 0, 255);
    bool _swatchDirty = true;
};
