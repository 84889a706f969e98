#include "widgets/qlightboxwidget.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace {

constexpr int kShadeAlpha = 216;

QWidget *topMost(QWidget *widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

} // namespace

QLightBoxWidget::QLightBoxWidget(QWidget *parent, bool followToTopWidget)
    : QWidget(parent)
    , _covered(followToTopWidget ? topMost(parent) : parent)
{
    if (_covered) {
        if (_covered != parent)
            setParent(_covered);
        _covered->installEventFilter(this);
    }
    hide();
}

QLightBoxWidget::~QLightBoxWidget()
{
    if (_covered)
        _covered->removeEventFilter(this);
    if (unmaskedWidget)
        unmaskedWidget->removeEventFilter(this);
}

void QLightBoxWidget::setUnmaskedWidget(QWidget *w)
{
    if (w) {
        if (unmaskedWidget && unmaskedWidget != w)
            unmaskedWidget->removeEventFilter(this);
        unmaskedWidget = w;
        applyUnmaskedArea();
        w->installEventFilter(this);
        return;
    }
    clearMask();
    if (unmaskedWidget)
        unmaskedWidget->removeEventFilter(this);
    unmaskedWidget = nullptr;
}

void QLightBoxWidget::applyUnmaskedArea()
{
    if (!unmaskedWidget)
        return;
    // The hole lies exactly over the widget, wherever it is nested below the covered widget.
    QWidget *base = parentWidget();
    const QRect hole = base && base->isAncestorOf(unmaskedWidget)
        ? QRect(unmaskedWidget->mapTo(base, QPoint(0, 0)), unmaskedWidget->size()).translated(-pos())
        : unmaskedWidget->geometry();
    setMask(QRegion(0, 0, width(), height()).subtracted(QRegion(hole)));
}

void QLightBoxWidget::refreshBackground()
{
    if (refreshing || !_covered)
        return;
    refreshing = true;
    hide();
    resize(_covered->size());
    // Hidden at this moment, so the light box is not in its own picture.
    background = _covered->grab(_covered->rect());
    applyUnmaskedArea();
    show();
    refreshing = false;
}

void QLightBoxWidget::showEvent(QShowEvent *event)
{
    refreshBackground();
    QWidget::showEvent(event);
}

void QLightBoxWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), background);
    painter.setBrush(QColor(0, 0, 0, kShadeAlpha));
    painter.drawRect(0, 0, width(), height());
    painter.end();
    QWidget::paintEvent(event);
}

bool QLightBoxWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only a widget child of the covered widget can end up above the light box; timers, layouts
    // and the unmasked widget's own children leave it where it is.
    if (event->type() == QEvent::ChildAdded && watched == _covered) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child != this && child->isWidgetType()) {
            QWidget *covered = _covered;
            setParent(nullptr);
            setParent(covered);
        }
    }
    if (isVisible() && event->type() == QEvent::Resize)
        refreshBackground();
    return QWidget::eventFilter(watched, event);
}
