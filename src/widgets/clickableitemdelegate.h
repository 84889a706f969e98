#pragma once

#include <QStyledItemDelegate>

// A read-only column that tells its owner which row was clicked or double-clicked, with any
// mouse button. It never opens an editor.
class ClickableItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableItemDelegate)

public:
    explicit ClickableItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

Q_SIGNALS:
    void clicked(int row);
    void doubleClicked(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

// A read-only clickable column painted without the focus frame.
class NullItemDelegate final : public ClickableItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NullItemDelegate)

public:
    explicit NullItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

// The standard painting of a cell without its focus frame: the editable columns use it so that
// the current cell does not look like a second selection.
void paintWithoutFocus(const QStyledItemDelegate *delegate, QPainter *painter,
                       const QStyleOptionViewItem &option, const QModelIndex &index);
