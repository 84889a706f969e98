/*
 * Lets the user pick which record of each duplicate set to keep. setDuplicates stores the two maps
 * and starts a zero-interval timer; each tick runs _writeNextRow, which writes one row through
 * _writeRow, until _finishLoading stops the timer and enables the buttons. Column 4 of each row
 * holds a _DeviceSelectWidget, and that widget, not the stored maps, is what keptDevices and
 * discardedDevices read. Their results are therefore complete only after the last row is in.
 */
#include "pages/devicemanager/duplicatelistui.h"

#include "ui_duplicatelistui.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "core/messages.h"
#include "device/device.h"
#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "widgets/clickableitemdelegate.h"

namespace {

using Info = Device::DeviceInfo;

// Shared by the address labels and the radio buttons so that line n of one cell sits level with
// line n of the other. With the spacing of 2 from cellLayout, the third line starts 2 * (20 + 2) =
// 44 pixels below the first.
constexpr int CellHeight = 20;
const char *const CellStyle = "padding: 2px;";

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Building the layout on the widget installs it there, and the widget then owns it.
QVBoxLayout *cellLayout(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    return layout;
}

// The first non-empty value of the set's records.
QString firstValue(const QList<Device *> &devices, const std::function<QString(const Device *)> &value)
{
    for (const Device *device : devices) {
        const QString text = value(device);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

} // namespace

_DeviceIpWidget::_DeviceIpWidget(QWidget *parent)
    : QWidget(parent)
    , _layout(cellLayout(this))
{
}

// Appends to whatever the layout holds, so it expects a fresh widget and one call, as _writeRow
// does. The stretches before and after the labels keep them centred in a tall row.
void _DeviceIpWidget::setDevices(const QList<Device *> &devices, quint32 key)
{
    _key = key;
    _layout->addStretch();
    for (const Device *device : devices) {
        auto *label = new QLabel(device->getInfo(Info::e_Device_IP), this);
        // Shows the address literally instead of letting the label detect markup in it.
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QLatin1String(CellStyle));
        label->setFixedHeight(CellHeight);
        _layout->addWidget(label);
    }
    _layout->addStretch();
}

_DeviceSelectWidget::_DeviceSelectWidget(QWidget *parent)
    : QWidget(parent)
    , _layout(cellLayout(this))
{
}

// Keeps _devices in step with the buttons: a button's object name is the index of its record in
// that list. Like the address cell, it expects one call on a fresh widget.
void _DeviceSelectWidget::setDevices(const QList<Device *> &devices, quint32 key, bool singleChoice)
{
    _key = key;
    _layout->addStretch();
    QRadioButton *first = nullptr;
    for (Device *device : devices) {
        const QString groups = device->getInfo(Info::e_Device_Group);
        // Group names come from users and imported files: never read as markup.
        auto *button = new QRadioButton(groups.isEmpty() ? QStringLiteral("[%1]").arg(message(126)) : groups, this);
        // Exclusive among buttons with the same parent, so each row has its own choice,
        // independent of the other rows.
        button->setAutoExclusive(true);
        // Must be read before the append below: the first button is named "0", the second "1".
        button->setObjectName(QString::number(_devices.size()));
        button->setStyleSheet(QLatin1String(CellStyle));
        button->setFixedHeight(CellHeight);
        connect(button, &QRadioButton::clicked, this, &_DeviceSelectWidget::slot_clicked);
        _layout->addWidget(button);
        _devices.append(device);
        if (!first) {
            first = button;
            // The break ends the loop after the first record, so _devices then holds that one
            // record alone.
            if (singleChoice) {
                first->setEnabled(false);
                break;
            }
        }
    }
    _layout->addStretch();
    // setChecked does not emit clicked, so the selection is set by hand here. With no devices it
    // stays -1, which keptDevices takes as no choice.
    if (first) {
        first->setChecked(true);
        _selected = 0;
    }
}

void _DeviceSelectWidget::slot_clicked(bool checked)
{
    if (!checked)
        return;
    bool ok = false;
    // The button is identified by its object name. Without a sender, or with a name that is no
    // valid index, the earlier selection stands.
    const int index = sender() ? sender()->objectName().toInt(&ok) : -1;
    if (ok && index >= 0 && index < _devices.size())
        _selected = index;
    qDebug() << "_DeviceSelectWidget::slot_clicked" << _selected;
}

DuplicateListUI::DuplicateListUI(QWidget *parent)
    : QDialog(parent)
    , _form(std::make_unique<Ui::DuplicateListUI>())
{
    _form->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(message(224));
    QTableWidget *table = _form->tableWidget;
    // Only the three text columns get a delegate; columns 3 and 4 hold cell widgets. The view does
    // not own its delegates, so the table is made their parent.
    for (int column = 0; column < 3; ++column)
        table->setItemDelegateForColumn(column, new NullItemDelegate(table));
    table->horizontalHeader()->setVisible(true);
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView {background: white;} QHeaderView::section{background-color: qlineargradient(spread:pad, x1:1, "
        "y1:0, x2:1, y2:1, stop:0 #96B5C9, stop:1 #6E8CA0);color: white;padding: 4px;border: 1px solid white;}"));
    _rowTimer.function = &DuplicateListUI::_rowEntry;
    _rowTimer.context = this;
}

DuplicateListUI::~DuplicateListUI()
{
    // No tick may reach a dialog that is being torn down, so the timer is stopped and its callback
    // cleared before the members go.
    _rowTimer.timer.stop();
    _rowTimer.function = nullptr;
    _rowTimer.context = nullptr;
}

void DuplicateListUI::setDuplicates(const DuplicateSets &conflicting, const DuplicateSets &consistent)
{
    // _position walks these member copies over many event loop passes, so they must stay unchanged
    // until loading ends; the caller's maps need not live that long.
    _conflicting = conflicting;
    _consistent = consistent;
    _form->stkMain->setCurrentWidget(_form->pgGroupConflict);
    resize(700, 400);
    _form->btnApply->setText(message(139));

    // Until the last row is written some sets have no choice widget yet, and applying would miss
    // them.
    _form->btnApply->setEnabled(false);
    _form->btnCancel->setEnabled(false);
    _rowsWritten = 0;
    // All rows exist from the start and are filled in place: two conflicting and three consistent
    // sets give five rows, 0 to 4.
    _form->tableWidget->setRowCount(int(_conflicting.size() + _consistent.size()));
    _position = _conflicting.cbegin();
    _inConsistent = false;
    _rowTimer.remaining = -1;
    _rowTimer.timer.start(0);
}

bool DuplicateListUI::isLoading() const
{
    return _rowTimer.timer.isActive();
}

void DuplicateListUI::_rowEntry(void *context)
{
    static_cast<DuplicateListUI *>(context)->_writeNextRow();
}

// Does one thing per tick: write a row, move on to the second map, or finish. Two conflicting sets
// and one consistent set take five ticks: row, row, switch, row, finish. If both maps are empty,
// the first tick finishes.
void DuplicateListUI::_writeNextRow()
{
    // _inConsistent tells which map _position belongs to; an iterator may only be compared with
    // the end of its own map.
    if (!_inConsistent && _position == _conflicting.cend()) {
        if (_consistent.isEmpty()) {
            _finishLoading();
            return;
        }
        _position = _consistent.cbegin();
        _inConsistent = true;
        return;
    }
    if (_inConsistent && _position == _consistent.cend()) {
        _finishLoading();
        return;
    }
    // A null list counts as an empty set: its row is still written, with blank texts and no
    // buttons.
    const QList<Device *> devices = _position.value() ? *_position.value() : QList<Device *>();
    _writeRow(_position.key(), devices, _inConsistent);
    ++_rowsWritten;
    ++_position;
}

// Each text column takes its value from the first record that has one, so the ID and the name in a
// row may come from different records.
void DuplicateListUI::_writeRow(quint32 key, const QList<Device *> &devices, bool singleChoice)
{
    QTableWidget *table = _form->tableWidget;
    const int row = _rowsWritten;
    table->setItem(row, 0, textItem(firstValue(devices, [](const Device *d) { return d->getInfo(Info::e_Device_ID); })));
    table->setItem(row, 1,
                   textItem(firstValue(devices, [](const Device *d) { return d->getInfo(Info::e_Device_Name); })));
    table->setItem(row, 2, textItem(firstValue(devices, [](const Device *d) {
                       return DeviceValues::modelDisplayName(
                           DevDef::deviceTypeFromModelName(d->getInfo(Info::e_Device_FirmwareName)),
                           d->getInfo(Info::e_Device_FirmwareRegion));
                   })));

    // The records that answer now are the likelier ones to keep: they come first.
    QList<Device *> ordered;
    // Order within each half is kept: A offline, B online, C offline becomes B, A, C. Both cells
    // get this same list, so addresses line up with buttons, and its first record is the one
    // checked at the start.
    QList<Device *> offline;
    for (Device *device : devices)
        (device->isOnline() ? ordered : offline).append(device);
    ordered += offline;

    auto *addresses = new _DeviceIpWidget;
    addresses->setDevices(ordered, key);
    // The table takes ownership of a cell widget, so both are made without a parent.
    table->setCellWidget(row, 3, addresses);
    auto *choice = new _DeviceSelectWidget;
    choice->setDevices(ordered, key, singleChoice);
    table->setCellWidget(row, 4, choice);
}

void DuplicateListUI::_finishLoading()
{
    // Without this the next tick would come back here, as _position stays at the end.
    _rowTimer.timer.stop();
    QTableWidget *table = _form->tableWidget;
    table->resizeColumnToContents(0);
    table->resizeColumnToContents(1);
    // Heights can only be fitted now that every row has its cell widgets.
    table->resizeRowsToContents();
    _form->btnApply->setEnabled(true);
    _form->btnCancel->setEnabled(true);
}

// Rows without a choice widget, such as those not written yet, are skipped.
QList<_DeviceSelectWidget *> DuplicateListUI::_selectWidgets() const
{
    QList<_DeviceSelectWidget *> widgets;
    for (int row = 0; row < _form->tableWidget->rowCount(); ++row) {
        if (auto *choice = qobject_cast<_DeviceSelectWidget *>(_form->tableWidget->cellWidget(row, 4)))
            widgets.append(choice);
    }
    return widgets;
}

// If set 7 lists B, A, C and index 1 is selected, this gives 7 -> {A} and discardedDevices gives 7
// -> {B, C}. A set without a selection gets no entry here.
DuplicateListUI::DuplicateSets DuplicateListUI::keptDevices() const
{
    DuplicateSets kept;
    for (const _DeviceSelectWidget *choice : _selectWidgets()) {
        const int index = choice->selectedIndex();
        if (index >= 0 && index < choice->devices().size())
            kept.insert(choice->key(), DeviceList::create(QList<Device *>{choice->devices().at(index)}));
    }
    return kept;
}

DuplicateListUI::DuplicateSets DuplicateListUI::discardedDevices() const
{
    DuplicateSets discarded;
    for (const _DeviceSelectWidget *choice : _selectWidgets()) {
        // A copy, so removing the kept record leaves the widget's own list as it was. Each choice
        // widget's key gets an entry, even when no record is left over.
        QList<Device *> others = choice->devices();
        const int index = choice->selectedIndex();
        if (index >= 0 && index < others.size())
            others.removeAt(index);
        discarded.insert(choice->key(), DeviceList::create(others));
    }
    return discarded;
}

// Only closes the dialog with a result; the choices are read afterwards through keptDevices and
// discardedDevices.
void DuplicateListUI::on_btnApply_clicked(bool)
{
    accept();
}

void DuplicateListUI::on_btnCancel_clicked(bool)
{
    reject();
}
