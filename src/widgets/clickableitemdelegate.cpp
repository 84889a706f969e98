/*
 * Reports releases and double clicks by row, then passes the event on to the standard delegate, so
 * directly connected slots run before the standard handling. The null editor keeps the view from
 * opening one. Painting without focus works on a copy of the option, as the caller's is const.
 */
#include "widgets/clickableitemdelegate.h"

#include <QEvent>

void paintWithoutFocus(const QStyledItemDelegate *delegate, QPainter *painter,
                       const QStyleOptionViewItem &option, const QModelIndex &index)
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    // The qualified call bypasses virtual dispatch: NullItemDelegate::paint() comes through here,
    // so a virtual call would recurse without end.
    delegate->QStyledItemDelegate::paint(painter, plain, index);
}

ClickableItemDelegate::ClickableItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *ClickableItemDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    return nullptr;
}

bool ClickableItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                        const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease)
        Q_EMIT clicked(index.row());
    else if (event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT doubleClicked(index.row());
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

NullItemDelegate::NullItemDelegate(QObject *parent)
    : ClickableItemDelegate(parent)
{
}

void NullItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    paintWithoutFocus(this, painter, option, index);
}
