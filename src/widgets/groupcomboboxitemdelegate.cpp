/*
 * Edits a group name in a drop-down whose row 0 stands for no group. The row, not the text,
 * decides this in both directions: setEditorData accepts a match only from row 1 on, and
 * setModelData stores row 0 as an empty string. The names come from one installed source shared by
 * all delegates.
 */
#include "widgets/groupcomboboxitemdelegate.h"

#include <QComboBox>

#include "widgets/clickableitemdelegate.h"

namespace {
// Not owned, so whoever installs a source must remove it before the source is destroyed.
GroupNameSource *installedSource = nullptr;
}

GroupNameSource *GroupNameSource::instance()
{
    return installedSource;
}

void GroupNameSource::setInstance(GroupNameSource *source)
{
    installedSource = source;
}

Group_ComboBoxItemDelegate::Group_ComboBoxItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void Group_ComboBoxItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    paintWithoutFocus(this, painter, option, index);
}

QWidget *Group_ComboBoxItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->addItem(tr("Unassigned Devices"));
    // The names are read each time an editor is made, so a new group shows up at the next edit.
    if (GroupNameSource *source = GroupNameSource::instance())
        combo->addItems(source->groupNames());
    return combo;
}

void Group_ComboBoxItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QString old;
    // With groups A and B, "B" is found at 2 and selected. An unknown name gives -1 and the text
    // of the first entry gives 0; both open on row 0 and report an empty old value.
    if (found >= 1) {
        combo->setCurrentIndex(found);
        old = text;
    } else {
        combo->setCurrentIndex(0);
    }
    Q_EMIT const_cast<Group_ComboBoxItemDelegate *>(this)->BeforeEdit(index.row(), old);
}

void Group_ComboBoxItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString value = combo->currentIndex() <= 0 ? QString() : combo->currentText();
    model->setData(index, value, Qt::EditRole);
    Q_EMIT const_cast<Group_ComboBoxItemDelegate *>(this)->AfterEdit(index.row(), value);
}
