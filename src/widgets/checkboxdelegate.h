#pragma once

#include <QStyledItemDelegate>

// A select column: a check box centred in the cell, toggled by a left-button press and release
// on the same cell inside the box, or by Space on the current cell. The check state (0 off, 2 on) is written to
// Qt::CheckStateRole; a cell holding 1 shows no box and a click leaves it as it is.
class CheckBoxDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckBoxDelegate)

public:
    explicit CheckBoxDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

Q_SIGNALS:
    // Before the new state is written; stateAfterChanged once it is.
    void stateChanged(int row, bool checked);
    void stateAfterChanged(int row, bool checked);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void toggle(QAbstractItemModel *model, const QModelIndex &index);

    // The cell of the last press, kept by its parts: a persistent index would follow the row
    // when rows move between press and release.
    struct PressedIndex
    {
        int row = -1;
        int column = -1;
        const void *internalPointer = nullptr;
        const QAbstractItemModel *model = nullptr;
    };
    PressedIndex pressedIndex;
};
