#include "widgets/checkboxdelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

QStyleOptionButton indicatorOption(const QStyleOptionViewItem &cell, int value)
{
    QStyleOptionButton option;
    option.state = QStyle::State_Enabled;
    if (cell.state & QStyle::State_MouseOver)
        option.state |= QStyle::State_MouseOver;
    if (value == 2)
        option.state |= QStyle::State_On;
    else if (value == 1)
        option.state |= QStyle::State_NoChange;
    else if (value == 0)
        option.state |= QStyle::State_Off;
    option.rect = cell.rect;
    const QRect box = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option);
    const QRect &r = cell.rect;
    option.rect = QRect((r.left() + r.right()) / 2 - box.width() / 2,
                        (r.top() + r.bottom()) / 2 - box.height() / 2, box.width(), box.height());
    return option;
}

} // namespace

CheckBoxDelegate::CheckBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const int value = index.data(Qt::CheckStateRole).toInt();
    const QStyleOptionButton box = indicatorOption(option, value);
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, QBrush(QColor(255, 255, 170, 96)));
    if (value != 1)
        QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, painter);
}

bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        pressedIndex = {index.row(), index.column(), index.internalPointer(), index.model()};
        // A press on the box is the box's alone: a view that selects rows on a press would toggle
        // the row's selection as well, and a page that keeps boxes and selection equal would
        // then see the release undo the press.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int value = index.data(Qt::CheckStateRole).toInt();
        return mouse->button() == Qt::LeftButton && value != 1
               && indicatorOption(option, value).rect.contains(mouse->position().toPoint());
    }
    case QEvent::MouseButtonDblClick:
        // The second click of a double click toggles through its own release.
        return true;
    case QEvent::MouseButtonRelease:
        break;
    case QEvent::KeyPress: {
        // Space toggles the box of the current cell the way a click does, signals included; the
        // standard handling would change the state without telling the page.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key != Qt::Key_Space && key != Qt::Key_Select) || !(index.flags() & Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        if (index.data(Qt::CheckStateRole).toInt() == 1)
            return true;
        toggle(model, index);
        return true;
    }
    default:
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool sameIndex = pressedIndex.row == index.row() && pressedIndex.column == index.column()
                           && pressedIndex.internalPointer == index.internalPointer()
                           && pressedIndex.model == index.model();
    // The standard handling would toggle the check state its own way, so it is not asked.
    if (!sameIndex || mouse->button() != Qt::LeftButton)
        return false;
    pressedIndex = {};

    const int value = index.data(Qt::CheckStateRole).toInt();
    if (!indicatorOption(option, value).rect.contains(mouse->position().toPoint()))
        return true;
    toggle(model, index);
    return true;
}

void CheckBoxDelegate::toggle(QAbstractItemModel *model, const QModelIndex &index)
{
    const int value = index.data(Qt::CheckStateRole).toInt();
    int newValue = value;
    if (value == 0) {
        Q_EMIT stateChanged(index.row(), true);
        newValue = 2;
    } else if (value == 2) {
        Q_EMIT stateChanged(index.row(), false);
        newValue = 0;
    }
    model->setData(index, newValue, Qt::CheckStateRole);
    if (newValue == 0)
        Q_EMIT stateAfterChanged(index.row(), false);
    else if (newValue == 2)
        Q_EMIT stateAfterChanged(index.row(), true);
}
