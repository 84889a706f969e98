#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace __ZpLiveHubDeviceListUI {

// The moderator and source mark cells of the hub table: a cell whose text is "true" shows the
// "on" pixmap, any other text the "off" one, centred and without background or focus frame. The
// editor is an invisible placeholder, so the table's edit trigger (a double-click) only emits
// BeforeEdit with the row, once per double-click however often the cell changes while the
// placeholder is open (it closes on the next pass); the model is never changed.
class _ZpLiveHubItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_ZpLiveHubItemDelegate)

public:
    _ZpLiveHubItemDelegate(const QPixmap &onPixmap, const QPixmap &offPixmap, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    QPixmap onPixmap;
    QPixmap offPixmap;

Q_SIGNALS:
    void BeforeEdit(int row) const;
    void AfterEdit(int row) const;
};

} // namespace __ZpLiveHubDeviceListUI
