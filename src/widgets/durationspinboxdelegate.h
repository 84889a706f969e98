#pragma once

#include <QStyledItemDelegate>

// The duration column of the slideshow list, in seconds from 3 to 36000; a stored value outside
// that range opens at the nearest bound and is written back as the spin box holds it.
class DurationSpinBoxDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DurationSpinBoxDelegate)

public:
    static constexpr int MinimumSeconds = 3;
    static constexpr int MaximumSeconds = 36000;

    explicit DurationSpinBoxDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

Q_SIGNALS:
    void BeforeEdit(int row, QString value);
    void AfterEdit(int row, QString value);
};

// A column that paints nothing and edits nothing: its owner only learns when the edit of a row
// starts and ends.
class EmptyItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmptyItemDelegate)

public:
    explicit EmptyItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

Q_SIGNALS:
    void BeforeEdit(int row);
    void AfterEdit(int row);
};
