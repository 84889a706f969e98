#include "announcements/zplivehubitemdelegate.h"

#include <QPainter>

namespace __ZpLiveHubDeviceListUI {

_ZpLiveHubItemDelegate::_ZpLiveHubItemDelegate(const QPixmap &onPixmap, const QPixmap &offPixmap, QObject *parent)
    : QStyledItemDelegate(parent)
    , onPixmap(onPixmap)
    , offPixmap(offPixmap)
{
}

void _ZpLiveHubItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const QPixmap &pixmap = index.data(Qt::DisplayRole).toString() == QLatin1String("true") ? onPixmap : offPixmap;
    const QRect r = option.rect;
    const int x = r.left() + (r.right() - r.left() + 1) / 2 - pixmap.width() / 2;
    const int y = r.top() + (r.bottom() - r.top() + 1) / 2 - pixmap.height() / 2;
    painter->drawPixmap(x, y, pixmap);
}

QWidget *_ZpLiveHubItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &) const
{
    return new QWidget(parent);
}

void _ZpLiveHubItemDelegate::setEditorData(QWidget *, const QModelIndex &index) const
{
    Q_EMIT BeforeEdit(index.row());
}

void _ZpLiveHubItemDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &index) const
{
    Q_EMIT AfterEdit(index.row());
}

void _ZpLiveHubItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                  const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace __ZpLiveHubDeviceListUI
