/*
 * Keeps the clear button's visibility and place in step with the field. A textChanged shows or
 * hides it, a resize moves it, and both the button and Escape go through the virtual clear().
 */
#include "widgets/lineedit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
    , clearButton(new QToolButton(this))
{
    clearButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    clearButton->setCursor(Qt::ArrowCursor);
    clearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    clearButton->setToolTip(QStringLiteral("Clear"));
    clearButton->hide();
    clearButton->setFocusPolicy(Qt::ClickFocus);

    connect(clearButton, &QToolButton::clicked, this, &LineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &LineEdit::updateCloseButton);

    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize button = clearButton->sizeHint();
    // A button 16 wide and a frame of 2 give a padding of 19. It is set before minimumSizeHint is
    // asked, so that the hint can reflect it.
    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(button.width() + frame + 1));
    const QSize hint = minimumSizeHint();
    const int least = button.height() + 2 * frame + 2;
    setMinimumSize(qMax(hint.width(), least), qMax(hint.height(), least));
}

void LineEdit::clear()
{
    QLineEdit::clear();
}

void LineEdit::updateCloseButton(const QString &text)
{
    clearButton->setVisible(!text.isEmpty());
}

void LineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize button = clearButton->sizeHint();
    const QRect area = rect();
    // bottom() is the height minus 1, hence the + 1: in a field 30 high, a button 16 high sits at
    // y = 7.
    clearButton->move(area.right() - frame - button.width(), (area.bottom() + 1 - button.height()) / 2);
}

void LineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        clear();
        // Accepted and not passed on, so a dialog around the field does not close on the same
        // Escape.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
