/*
 * Two delegates that report the edit of a row to their owner: loading the editor emits BeforeEdit,
 * storing its value emits AfterEdit. The first edits a number of seconds in a spin box, the second
 * has a blank editor and leaves the model alone. The overrides are const while the signals are
 * not, hence the const_cast at each emit.
 */
#include "widgets/durationspinboxdelegate.h"

#include <QSpinBox>

#include "widgets/clickableitemdelegate.h"

DurationSpinBoxDelegate::DurationSpinBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void DurationSpinBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    paintWithoutFocus(this, painter, option, index);
}

QWidget *DurationSpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                               const QModelIndex &) const
{
    auto *spin = new QSpinBox(parent);
    // The range must be set before setEditorData fills the box, since setValue clamps to it: a
    // stored 1 opens as 3, a stored 40000 as 36000.
    spin->setRange(MinimumSeconds, MaximumSeconds);
    return spin;
}

void DurationSpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int value = index.data(Qt::EditRole).toInt();
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(value);
    // Reports the stored value, not the clamped one: for a stored 1 the signal carries "1" while
    // the box shows 3. A value that is no number is reported as "0".
    Q_EMIT const_cast<DurationSpinBoxDelegate *>(this)->BeforeEdit(index.row(), QString::number(value));
}

void DurationSpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    // Takes over text that is typed but not yet interpreted, so that value() includes it.
    spin->interpretText();
    const int value = spin->value();
    model->setData(index, value, Qt::EditRole);
    Q_EMIT const_cast<DurationSpinBoxDelegate *>(this)->AfterEdit(index.row(), QString::number(value));
}

void DurationSpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

EmptyItemDelegate::EmptyItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void EmptyItemDelegate::paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const
{
}

QWidget *EmptyItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &) const
{
    // The view needs an editor widget to run an edit at all; with null here neither signal would
    // come.
    return new QWidget(parent);
}

void EmptyItemDelegate::setEditorData(QWidget *, const QModelIndex &index) const
{
    Q_EMIT const_cast<EmptyItemDelegate *>(this)->BeforeEdit(index.row());
}

void EmptyItemDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &index) const
{
    Q_EMIT const_cast<EmptyItemDelegate *>(this)->AfterEdit(index.row());
}

void EmptyItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
