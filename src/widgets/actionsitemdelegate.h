#pragma once

#include <QStyledItemDelegate>

class QTableWidget;

// The per-row "settings" and "delete" buttons of a table column, painted as images and hit-tested
// by the delegate. The cell's display text, read as a number, enables the settings button with
// bit 0 and the delete button with bit 1; clicked(row, 1 or 2) is emitted for a disabled button
// as well, since only the owner knows whether the row may be acted on. The button under the
// pointer is shown hot in the one repaint that the pointer move asks for.
class ActionsItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionsItemDelegate)

public:
    enum Button { SettingButton = 1, DeleteButton = 2 };

    // The two buttons, 24 pixels square with a 3-pixel gap.
    static constexpr int ButtonSize = 24;
    static constexpr int ButtonGap = 3;

    explicit ActionsItemDelegate(QObject *parent = nullptr);

    // The button at pos (relative to the cell's top-left corner) of a cell, or 0 for none.
    static int buttonAt(const QRect &cell, QPoint pos);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

Q_SIGNALS:
    void clicked(int row, int button);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QTableWidget *table = nullptr;
    bool settingPressed = false;
    bool deletePressed = false;
    // Painting clears the hot button, so these change in a const paint.
    mutable int hotRow = -1;
    mutable int hotButton = -1;
};
