#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace Ui {
class DeviceListActionsMenu;
}

// The titled, scrollable list of columns in the Hide/Show columns menu: one checkable button per
// column, checked while the column is hidden. After every click it hands the complete list, in
// the order the entries were added, to its callback; it never keeps a state of its own besides
// the buttons.
class DeviceListActionsMenu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceListActionsMenu)

public:
    struct ColumnState
    {
        QString text;
        bool hidden = false;

        friend bool operator==(const ColumnState &, const ColumnState &) = default;
    };
    using ColumnStateList = QList<ColumnState>;

    // Receives the whole list after a click.
    struct SelectionCallback
    {
        void (*function)(void *context, const ColumnStateList &columns) = nullptr;
        void *context = nullptr;
    };

    explicit DeviceListActionsMenu(QWidget *parent = nullptr);
    ~DeviceListActionsMenu() override;

    void addItem(const ColumnState &entry);
    void setCallback(const SelectionCallback &callback) { _callback = callback; }

public Q_SLOTS:
    void slot_onItemClicked(bool checked);

private:
    std::unique_ptr<Ui::DeviceListActionsMenu> ui;
    SelectionCallback _callback;
    QVBoxLayout *_itemLayout = nullptr;
};
