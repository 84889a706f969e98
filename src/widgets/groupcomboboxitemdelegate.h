#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// Where the group column finds the current group names: the device manager installs one (a test
// its own); without one the list holds only "Unassigned Devices". Not owned; GUI thread only.
class GroupNameSource
{
public:
    virtual ~GroupNameSource() = default;
    virtual QStringList groupNames() const = 0;

    static GroupNameSource *instance();
    // Null removes the installed source.
    static void setInstance(GroupNameSource *source);
};

// The group column: a drop-down of "Unassigned Devices" followed by the current group names.
// "Unassigned Devices" is stored as the empty text, and a cell whose value is no current group
// opens on it, so that a stale group name is never written back unchanged by accident.
class Group_ComboBoxItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Group_ComboBoxItemDelegate)

public:
    explicit Group_ComboBoxItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

Q_SIGNALS:
    void BeforeEdit(int row, QString value);
    void AfterEdit(int row, QString value);
};
