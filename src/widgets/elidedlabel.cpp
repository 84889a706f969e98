/*
 * Draws the text line by line and elides the last line that fits. Each paint also finds out
 * whether text was cut, so isElided describes the latest paint, not a text set since then.
 */
#include "widgets/elidedlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString &text)
{
    content = text;
    // The size hint depends on the text, so the layout must ask again; the repaint then settles
    // the elision anew.
    updateGeometry();
    update();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = 2 * frameWidth();
    return {metrics.horizontalAdvance(content) + frame, metrics.height() + frame};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = 2 * frameWidth();
    return {metrics.horizontalAdvance(QChar(0x2026)) + frame, metrics.height() + frame};
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    bool didElide = false;
    int y = 0;

    QTextLayout layout(content, painter.font());
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        // A line is drawn whole only if another fits below it. With a height of 50 and a spacing
        // of 20, the line at 0 passes (50 >= 40) and the one at 20 does not (50 < 60), so it takes
        // the rest.
        if (height() >= y + 2 * lineSpacing) {
            line.draw(&painter, QPointF(0, y));
            y += lineSpacing;
            continue;
        }
        // The last line that fits takes the rest of the text, cut at the right end.
        const QString rest = metrics.elidedText(content.mid(line.textStart()), Qt::ElideRight, width());
        if (y == 0)
            y = (height() - metrics.height()) / 2; // a single line sits in the middle
        painter.drawText(QPoint(0, y + metrics.ascent()), rest);
        // One more valid line means that the text ran on past this one.
        didElide = layout.createLine().isValid();
        break;
    }
    layout.endLayout();

    if (didElide != elided) {
        // Stored before the signal, so a slot that calls isElided gets the new state.
        elided = didElide;
        Q_EMIT elisionChanged(didElide);
    }
}
