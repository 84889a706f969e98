/*
 * Builds one checkable button per column and, on a click, reads all the buttons back into a list
 * for the callback. The text and check state of the buttons are the only storage, so the layout
 * order is the list order and a column is told apart by its text alone.
 */
#include "widgets/devicelistactionsmenu.h"

#include "ui_devicelistactionsmenu.h"

#include <QPushButton>

namespace {

// A visible column shows in bold with the tick at the right; a hidden (checked) one in normal
// weight without it.
const char *const kItemStyle =
    "QPushButton{Text-align:left;padding-left:5px;color:rgb(50,50,50);background-color: transparent;"
    "border:none;font-weight: bold;qproperty-icon: url();qproperty-iconSize: 18px 18px;"
    "background-image: url(:/icons/icons/checked.png);background-position: right center;"
    "background-repeat: no-repeat;}"
    "QPushButton:hover{color:rgb(240,240,240);background-color: rgb(87,125,159);border:none;}"
    "QPushButton:press{color:rgb(0,176,214);border:none;}"
    "QPushButton:checked{border:none;font-weight: normal;color:rgb(50,50,50);"
    "background-image: url(:/icons/icons/dummy.png);background-position: right center;"
    "background-repeat: no-repeat;}";

constexpr int kMenuWidth = 200;
constexpr int kItemHeight = 20;

} // namespace

DeviceListActionsMenu::DeviceListActionsMenu(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DeviceListActionsMenu>())
{
    ui->setupUi(this);
    _itemLayout = ui->itemLayout;
    setFixedWidth(kMenuWidth);
}

DeviceListActionsMenu::~DeviceListActionsMenu() = default;

void DeviceListActionsMenu::addItem(const ColumnState &entry)
{
    auto *button = new QPushButton(this);
    button->setStyleSheet(QLatin1String(kItemStyle));
    button->setText(entry.text);
    button->setCheckable(true);
    // setChecked does not emit clicked, so filling the list reports nothing to the callback.
    button->setChecked(entry.hidden);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(kItemHeight);
    connect(button, &QPushButton::clicked, this, &DeviceListActionsMenu::slot_onItemClicked);
    _itemLayout->addWidget(button);
}

void DeviceListActionsMenu::slot_onItemClicked(bool)
{
    if (!_callback.function)
        return;
    // The clicked button has already toggled when clicked arrives. With A visible and B hidden, a
    // click on A delivers {A, true}, {B, true}.
    ColumnStateList columns;
    for (int i = 0; i < _itemLayout->count(); ++i) {
        // A spacer in the layout has no widget; the cast then gives null and the item is skipped.
        if (auto *button = qobject_cast<QPushButton *>(_itemLayout->itemAt(i)->widget()))
            columns.append({button->text(), button->isChecked()});
    }
    _callback.function(_callback.context, columns);
}
