#include "announcements/zplivehubitemdelegate.h"

#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <QWidget>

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

namespace {

const char EditStarted[] = "zeloEditStarted";

} // namespace

void _ZpLiveHubItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The view hands the editor the cell's data again whenever the cell changes (a status reply
    // rewrites the mark): only the first hand-over is the user's double-click.
    if (!editor || editor->property(EditStarted).toBool())
        return;
    editor->setProperty(EditStarted, true);
    // Nothing is edited in the placeholder: it closes on the next pass, so that the next
    // double-click opens a new one.
    auto *self = const_cast<_ZpLiveHubItemDelegate *>(this);
    QMetaObject::invokeMethod(
        self,
        [self, placeholder = QPointer<QWidget>(editor)] {
            if (placeholder)
                Q_EMIT self->closeEditor(placeholder.data(), QAbstractItemDelegate::NoHint);
        },
        Qt::QueuedConnection);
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
