/*
 * Shows the registry's reports as a table, lets the user tick devices that are not yet added and
 * exports the rows as CSV or HTML. Rows come in two ways: reset() empties the table and queues the
 * registry's current list, which a timer moves in row by row, while the registry's signals add,
 * refresh or remove single rows. The select cell of a row carries the shared pointer to its
 * report, and rows are looked up by that pointer because sorting moves them. The list of ticked
 * reports runs beside the check states and decides whether the OK button is enabled, so both must
 * change together. Code that writes several cells of a row first turns sorting off.
 */
#include "services/reportingdevicesdialog.h"

#include "core/reportserverport.h"
#include "ui_reportingdevicesdialog.h"

#include "pages/devicemanager/exportmenubutton.h"
#include "platform/desktopopener.h"
#include "widgets/checkboxdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/durationspinboxdelegate.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

using Info = Device::DeviceInfo;

// Text of the select and added cells. It tells whether the report is added, not whether the user
// ticked it, and as table items compare by their display text, sorting by either column groups the
// added devices.
const QString kChecked = QStringLiteral("Checked");
const QString kUnchecked = QStringLiteral("Unchecked");
// The loops below treat the columns from first to last as one unbroken run, for filling,
// delegates, widths and export alike. A column inside the run needs a case in cellText(), or its
// cells stay empty.
constexpr int kFirstExported = ReportingDevicesDialog::e_Id;
constexpr int kLastExported = ReportingDevicesDialog::e_LanIp;
constexpr int kAddedImageSize = 16;

// The default prompts are plain functions that ignore their context argument, so their addresses
// fit the same callback members a caller can fill with its own.
QString defaultSaveFileName(void *, QWidget *parent, const QString &caption, const QString &folder,
    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

void defaultWarning(void *, QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("Zelo Fleet Console"), text, QMessageBox::Ok);
}

// The path is made absolute first, so that it does not depend on the working directory of whatever
// program opens it.
void defaultOpenFile(void *, const QString &path)
{
    // The desktop's handler may take its time; the dialog never waits for it.
    Platform::openWithDesktopDetached(QFileInfo(path).absoluteFilePath());
}

// The mode is compared as text, so anything but these three exact strings, an empty value
// included, gives an empty cell.
QString wifiModeText(const QString &mode)
{
    if (mode == QLatin1String("0"))
        return ReportingDevicesDialog::tr("WiFi Client mode");
    if (mode == QLatin1String("1"))
        return ReportingDevicesDialog::tr("HotSpot");
    if (mode == QLatin1String("2"))
        return ReportingDevicesDialog::tr("WiFi Off");
    return {};
}

// The unspecified address means the interface has none and is shown as an empty cell. Other text
// passes through unchecked.
QString addressText(const QString &address)
{
    return address == QLatin1String("0.0.0.0") ? QString() : address;
}

// The one place that maps a column to its text, used for new and refreshed rows alike. The report
// is dereferenced at once, so it must not be null.
QString cellText(int column, const ReportingDevices::pDeviceInfo &info)
{
    switch (column) {
    case ReportingDevicesDialog::e_Id:
        return info->value(Info::e_Device_ID);
    case ReportingDevicesDialog::e_Name:
        return info->value(Info::e_Device_Name);
    case ReportingDevicesDialog::e_Version:
        return info->value(Info::e_Device_QdvVersion);
    case ReportingDevicesDialog::e_WifiMac:
        return info->value(Info::e_Device_WifiMac);
    case ReportingDevicesDialog::e_LanMac:
        return info->value(Info::e_Device_EthernetMac);
    case ReportingDevicesDialog::e_WifiMode:
        return wifiModeText(info->value(Info::e_Device_WifiMode));
    case ReportingDevicesDialog::e_Ssid:
        // Removes every double quote, not just an enclosing pair: "Office" with its quotes becomes
        // plain Office.
        return info->value(Info::e_Device_Ssid).remove(QLatin1Char('"'));
    case ReportingDevicesDialog::e_WifiIp:
        return addressText(info->value(Info::e_Device_WifiIp));
    case ReportingDevicesDialog::e_LanIp:
        return addressText(info->value(Info::e_Device_LanIp));
    default:
        return {};
    }
}

// A spreadsheet runs a field that starts like a formula; a leading "'" makes it text.
QString csvField(QString field)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    if (!field.isEmpty() && formulaStarts.contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // The quoting test comes after the apostrophe is added, so a field can need both: =1,2 first
    // becomes '=1,2 and then "'=1,2".
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
        || field.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is put on, otherwise the outer pair would
        // be doubled too. Example: a,"b" becomes "a,""b""".
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

// Fields are escaped one by one before joining, so the only bare commas are separators. The line
// break is part of the result, so lines can simply be appended to each other.
QString csvLine(const QStringList &fields)
{
    QStringList line;
    line.reserve(fields.size());
    for (const QString &field : fields)
        line.append(csvField(field));
    return line.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

ReportingDevicesDialog::ReportingDevicesDialog(QWidget *parent)
    : ReportingDevicesDialog(parent, ReportingDevices::getInstance(), ExportPrompts())
{
}

// A null registry falls back to the shared instance, so _registry can be used everywhere below
// without a check.
ReportingDevicesDialog::ReportingDevicesDialog(QWidget *parent, ReportingDevices *registry,
    const ExportPrompts &prompts)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ReportingDevicesDialog>())
    , _registry(registry ? registry : ReportingDevices::getInstance())
    , _prompts(prompts)
{
    // Each prompt is filled in on its own, so a caller may replace just one of them, and the
    // export code can call all three without testing for null.
    if (!_prompts.saveFileName)
        _prompts.saveFileName = &defaultSaveFileName;
    if (!_prompts.warning)
        _prompts.warning = &defaultWarning;
    if (!_prompts.openFile)
        _prompts.openFile = &defaultOpenFile;

    ui->setupUi(this);
    // The bare title is kept because reset() builds the window title from it each time; starting
    // from the current title would pile up address lists.
    _title = windowTitle();
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    ui->widget_bottom->hide();
    ui->btn_ok->setEnabled(false);
    ui->btn_export->setEnabled(false);
    connect(ui->btn_export, &ExportMenuButton::selectedItem, this, &ReportingDevicesDialog::selectedExportFormat);

    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setVisible(true);
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView { background-color: white; }"
        "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #96B5C9, stop:1 #6E8CA0);"
        " color: white; padding: 4px; border: 1px solid white; }"));
    table->setFocusPolicy(Qt::NoFocus);
    // A view does not take ownership of its item delegates, so the table is passed to them as
    // their parent.
    auto *checkBoxes = new CheckBoxDelegate(table);
    connect(checkBoxes, &CheckBoxDelegate::stateAfterChanged, this, &ReportingDevicesDialog::deviceCheckStateChanged);
    table->setItemDelegateForColumn(e_Select, checkBoxes);
    auto *plain = new NullItemDelegate(table);
    for (int column = kFirstExported; column <= kLastExported; ++column)
        table->setItemDelegateForColumn(column, plain);
    table->setItemDelegateForColumn(e_Added, new EmptyItemDelegate(table));
    _adjustColumnWidths();

    _loader = new QMovie(QStringLiteral(":/icons/icons/loader2.gif"), QByteArray(), this);
    ui->label_progress->setMovie(_loader);
    _loader->start();
    QFont italic = ui->label_2->font();
    italic.setItalic(true);
    ui->label_2->setFont(italic);

    connect(_registry, &ReportingDevices::incomingNewDevice, this, &ReportingDevicesDialog::addNew);
    connect(_registry, &ReportingDevices::update, this, &ReportingDevicesDialog::update);
    connect(_registry, &ReportingDevices::forgotten, this, &ReportingDevicesDialog::forget);
    connect(_registry, &ReportingDevices::reset, this, &ReportingDevicesDialog::reset);
    // The designed text has to be read before the first _showListenerState() call, which may
    // replace it with an error message.
    _searchingText = ui->label->text();
    // Both signals lead to the same method, which drops their arguments and asks the registry for
    // its state.
    connect(_registry, &ReportingDevices::listening, this, &ReportingDevicesDialog::_showListenerState);
    connect(_registry, &ReportingDevices::listenFailed, this, &ReportingDevicesDialog::_showListenerState);
    // The bind may have failed before this dialog existed, and then no signal would come to tell,
    // so the state is read once directly.
    _showListenerState();
    // With interval 0 the timer fires once per pass of the event loop, so a long list loads row by
    // row while the window keeps reacting.
    _loadTimer.setInterval(0);
    connect(&_loadTimer, &QTimer::timeout, this, &ReportingDevicesDialog::loadNextInfo);

    // The first fill waits for the event loop. A report that arrives before it is not doubled,
    // since reset() empties the table before it takes the whole list.
    QTimer::singleShot(0, this, &ReportingDevicesDialog::reset);
}

// Defined here, where the included ui header makes the Ui class complete; the unique_ptr needs
// that to delete it.
ReportingDevicesDialog::~ReportingDevicesDialog() = default;

void ReportingDevicesDialog::_showListenerState()
{
    // Port 0 stands for a listener that is bound as well as one that has not tried yet, so both
    // show the searching text and the animation.
    const quint16 port = _registry->failedPort();
    const bool failed = port != 0;
    ui->label_progress->setVisible(!failed);
    if (!failed) {
        ui->label->setStyleSheet(QString());
        ui->label->setText(_searchingText);
        _loader->start();
        return;
    }
    _loader->stop();
    ui->label->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    // The message is far longer than the searching text and has to wrap.
    ui->label->setWordWrap(true);
    const QString change = tr("Choose another port under Preferences, \"Port Number:\" (the setting "
                              "REPORT_SERVER_PORT), and give the devices the same report port.");
    ui->label->setText((_registry->isFailedPortInUse()
                            ? tr("UDP port %1 is taken by another program: no device reports can arrive.").arg(port)
                            : tr("UDP port %1 cannot be opened: no device reports can arrive.").arg(port))
                       + QLatin1Char(' ') + change);
}

void ReportingDevicesDialog::_adjustColumnWidths()
{
    QTableWidget *table = ui->tableWidget;
    // isVisibleTo() tells whether the table would show once the dialog does. isVisible() is false
    // until the dialog is open, and restoring that value would leave the table hidden for good.
    const bool shown = table->isVisibleTo(this);
    table->hide();
    for (int column = kFirstExported; column <= kLastExported; ++column)
        table->resizeColumnToContents(column);
    table->setVisible(shown);
    // These fixed widths replace the measured ones. Of the exported columns only the version and
    // the WiFi mode keep the width of their contents.
    const struct
    {
        int column;
        int width;
    } widths[] = {{e_Select, 50}, {e_Id, 115}, {e_Name, 125}, {e_WifiMac, 120}, {e_LanMac, 120}, {e_Ssid, 120},
        {e_WifiIp, 120}, {e_LanIp, 120}};
    for (const auto &width : widths)
        table->setColumnWidth(width.column, width.width);
    table->horizontalHeader()->setStretchLastSection(true);
}

void ReportingDevicesDialog::reset()
{
    // Without any host address the title stays as it was.
    const QStringList addresses = _registry->hostAddresses();
    if (!addresses.isEmpty()) {
        const QString port = QString::number(ReportServerPort::setting());
        QStringList shown;
        for (const QString &address : addresses)
            shown.append(address + QLatin1Char(':') + port);
        setWindowTitle(_title + QStringLiteral(" [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }
    ui->btn_export->setEnabled(false);
    ui->btn_ok->setEnabled(false);
    // The ticks go with the rows; a report left in here would count as selected with no row to
    // untick.
    _selected.clear();
    ui->tableWidget->setRowCount(0);
    // Sorting stays off for the whole load and is turned on again by loadNextInfo() when the queue
    // is empty.
    ui->tableWidget->setSortingEnabled(false);
    _loadTimer.stop();
    // This is a copy of the list at this moment. Reports that come in later do not join the queue
    // but get their row through addNew().
    _toLoad = _registry->deviceInfos();
    // With nothing to load the timer does not run and sorting stays off until addNew() brings the
    // first row.
    if (!_toLoad.isEmpty())
        _loadTimer.start();
}

void ReportingDevicesDialog::loadNextInfo()
{
    // The end is noticed one tick after the last row: three reports take four ticks, and the
    // fourth turns on sorting and fits the columns. This also covers a queue that forget() emptied
    // in between.
    if (_toLoad.isEmpty()) {
        ui->tableWidget->setSortingEnabled(true);
        _adjustColumnWidths();
        _loadTimer.stop();
        return;
    }
    _addRow(_toLoad.takeFirst());
}

void ReportingDevicesDialog::addNew(ReportingDevices::pDeviceInfo info)
{
    if (!info)
        return;
    _addRow(info);
    // A load still under way keeps sorting off until its last row is in.
    if (!_loadTimer.isActive())
        ui->tableWidget->setSortingEnabled(true);
}

void ReportingDevicesDialog::_addRow(const pDeviceInfo &info)
{
    QTableWidget *table = ui->tableWidget;
    // With sorting on, a cell set may move the new row away from row 0, and the next cells
    // would land in another device's row.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    table->insertRow(0);
    // Read once, so that the check state, the cell texts and the image of the new row agree.
    const bool added = _registry->isAdded(info);

    auto *select = new QTableWidgetItem(added ? kChecked : kUnchecked);
    // This links the row to its report: _reportAt() reads it back, and the stored shared pointer
    // keeps the report alive as long as the row exists.
    select->setData(Qt::UserRole, QVariant::fromValue(info));
    select->setWhatsThis(info->value(Info::e_Device_IP));
    Qt::CheckState state = Qt::Unchecked;
    // Three states are in use: partially checked marks a device that is already added and can not
    // be selected, checked is a tick that is also in _selected, unchecked is neither. While
    // "select all" is on, a new row that is not added starts ticked.
    if (added) {
        state = Qt::PartiallyChecked;
    } else if (ui->cbSelectAll->isChecked()) {
        state = Qt::Checked;
        _selected.append(info);
    }
    select->setData(Qt::CheckStateRole, int(state));
    table->setItem(0, e_Select, select);

    // The cells are created empty and then filled by the method that update() uses as well, so new
    // and refreshed rows can not differ.
    for (int column = kFirstExported; column <= kLastExported; ++column) {
        auto *item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->setItem(0, column, item);
    }
    _fillTextCells(0, info);

    auto *addedItem = new QTableWidgetItem(added ? kChecked : kUnchecked);
    addedItem->setTextAlignment(Qt::AlignVCenter);
    table->setItem(0, e_Added, addedItem);
    if (added)
        _setAddedLabel(0, true, true);
    // Turning sorting back on may move the row at once, so row 0 must not be used for this report
    // from here on.
    table->setSortingEnabled(sorting);

    ui->btn_export->setEnabled(true);
    _updateOkButton();
}

void ReportingDevicesDialog::_fillTextCells(int row, const pDeviceInfo &info)
{
    for (int column = kFirstExported; column <= kLastExported; ++column) {
        if (QTableWidgetItem *item = ui->tableWidget->item(row, column))
            item->setText(cellText(column, info));
    }
}

// With fresh set, a label is built even if the cell has one. Otherwise an existing label is reused
// and only its picture is set or emptied, and a missing one is created just when the device is
// added.
void ReportingDevicesDialog::_setAddedLabel(int row, bool added, bool fresh)
{
    QTableWidget *table = ui->tableWidget;
    const QPixmap image(QStringLiteral(":/icons/icons/multiple_selection.png"));
    auto *label = qobject_cast<QLabel *>(table->cellWidget(row, e_Added));
    if (label && !fresh) {
        label->setPixmap(added ? image : QPixmap());
        return;
    }
    if (!added)
        return;
    label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    if (!image.isNull())
        label->setPixmap(image.scaled(kAddedImageSize, kAddedImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The table takes ownership of the label and deletes it with the row.
    table->setCellWidget(row, e_Added, label);
}

void ReportingDevicesDialog::update(ReportingDevices::pDeviceInfo info)
{
    // A report still waiting in the load queue has no row yet and is skipped; its row is built
    // from the registry's state when its turn comes.
    const int row = _rowOf(info);
    if (row < 0)
        return;
    QTableWidget *table = ui->tableWidget;
    // A changed cell of the sort column would move the row while it is being refreshed.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);

    QTableWidgetItem *select = table->item(row, e_Select);
    const int state = select->data(Qt::CheckStateRole).toInt();
    const bool added = _registry->isAdded(info);
    // A ticked device that has been added in the meantime leaves the selection, so it is not
    // offered for adding again. One that is no longer added becomes unchecked, and a tick on a
    // device that was not added before or now stays.
    if (added && state != Qt::PartiallyChecked) {
        select->setData(Qt::CheckStateRole, int(Qt::PartiallyChecked));
        _selected.removeAll(info);
    } else if (!added && state == Qt::PartiallyChecked) {
        select->setData(Qt::CheckStateRole, int(Qt::Unchecked));
    }
    select->setText(added ? kChecked : kUnchecked);
    if (QTableWidgetItem *addedItem = table->item(row, e_Added))
        addedItem->setText(added ? kChecked : kUnchecked);
    _fillTextCells(row, info);
    _setAddedLabel(row, added, false);
    _updateOkButton();

    // This may sort at once, so the row number is stale afterwards.
    table->setSortingEnabled(sorting);
}

void ReportingDevicesDialog::forget(ReportingDevices::pDeviceInfo info)
{
    // The report must leave the load queue too, or a later tick would add a row for a report the
    // registry has dropped.
    _toLoad.removeAll(info);
    // A ticked report keeps its row and its place in the selection, so the user's choice is not
    // lost when the registry makes room.
    if (_selected.contains(info))
        return;
    const int row = _rowOf(info);
    if (row >= 0)
        ui->tableWidget->removeRow(row);
}

// Rebuilds the selection from the rows. Rows of added devices are passed over: with five rows, two
// of them added, ticking the box selects three reports and clearing it selects none.
void ReportingDevicesDialog::on_cbSelectAll_clicked(bool checked)
{
    _selected.clear();
    QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *select = table->item(row, e_Select);
        if (select->data(Qt::CheckStateRole).toInt() == Qt::PartiallyChecked)
            continue;
        select->setData(Qt::CheckStateRole, int(checked ? Qt::Checked : Qt::Unchecked));
        if (checked)
            _selected.append(_reportAt(row));
    }
    _updateOkButton();
}

void ReportingDevicesDialog::deviceCheckStateChanged(int row, bool checked)
{
    const pDeviceInfo info = _reportAt(row);
    if (!info)
        return;
    if (checked)
        _selected.append(info);
    else
        _selected.removeOne(info);
    _updateOkButton();

    QTableWidget *table = ui->tableWidget;
    bool anyUnchecked = false;
    // Reads the states from the cells, so the new tick must already be stored there when this
    // runs. Partially checked rows do not count as unchecked: two added devices and one ticked one
    // are enough to set "select all".
    for (int other = 0; other < table->rowCount() && !anyUnchecked; ++other)
        anyUnchecked = table->item(other, e_Select)->data(Qt::CheckStateRole).toInt() == Qt::Unchecked;
    // setChecked() emits no clicked(), so on_cbSelectAll_clicked() does not run here; it would
    // clear every other tick when the box goes off.
    ui->cbSelectAll->setChecked(!anyUnchecked);
}

void ReportingDevicesDialog::on_btn_refresh_clicked()
{
    // reset() copies the registry's list right away, so the clearing has to come before it to show
    // in the table.
    _registry->clearHistory();
    reset();
}

// Cuts the signals for single reports before the dialog closes, so that update() no longer takes
// reports out of the selection the user has just confirmed.
void ReportingDevicesDialog::_stopFollowing()
{
    disconnect(_registry, &ReportingDevices::incomingNewDevice, this, &ReportingDevicesDialog::addNew);
    disconnect(_registry, &ReportingDevices::update, this, &ReportingDevicesDialog::update);
    disconnect(_registry, &ReportingDevices::forgotten, this, &ReportingDevicesDialog::forget);
}

void ReportingDevicesDialog::on_btn_ok_clicked()
{
    _stopFollowing();
    accept();
}

void ReportingDevicesDialog::on_btn_cancel_clicked()
{
    _stopFollowing();
    reject();
}

void ReportingDevicesDialog::keyPressEvent(QKeyEvent *event)
{
    // Adding devices takes the Add button, never a stray Return.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // The other keys keep the behaviour of QDialog, such as Escape, which rejects the dialog.
    QDialog::keyPressEvent(event);
}

// Searches row by row, since sorting makes any remembered row number worthless. Reports match by
// pointer, not by id, and the result is -1 for a null report or one without a row.
int ReportingDevicesDialog::_rowOf(const pDeviceInfo &info) const
{
    if (!info)
        return -1;
    const QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (_reportAt(row) == info)
            return row;
    }
    return -1;
}

// Gives null for a row outside the table or one whose select cell is not set yet.
ReportingDevicesDialog::pDeviceInfo ReportingDevicesDialog::_reportAt(int row) const
{
    const QTableWidgetItem *select = ui->tableWidget->item(row, e_Select);
    return select ? select->data(Qt::UserRole).value<pDeviceInfo>() : pDeviceInfo();
}

// Has to be called after each change of _selected, since nothing else keeps the button in step
// with it.
void ReportingDevicesDialog::_updateOkButton()
{
    ui->btn_ok->setEnabled(!_selected.isEmpty());
}

QStringList ReportingDevicesDialog::_exportHeaders() const
{
    QStringList headers;
    const QTableWidget *table = ui->tableWidget;
    for (int column = kFirstExported; column <= kLastExported; ++column) {
        // Hidden columns are left out here and in _exportRows() by the same test, so headers and
        // cells line up.
        if (table->isColumnHidden(column))
            continue;
        const QTableWidgetItem *header = table->horizontalHeaderItem(column);
        headers.append(header ? header->text() : QString());
    }
    return headers;
}

// Takes every row in the order shown, ticked or not. During a load these are only the rows that
// are in so far.
QList<QStringList> ReportingDevicesDialog::_exportRows() const
{
    QList<QStringList> rows;
    const QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = kFirstExported; column <= kLastExported; ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QTableWidgetItem *item = table->item(row, column);
            // simplified() trims the text and turns each run of white space, line breaks included,
            // into one space, so a cell stays on one line.
            cells.append(item ? item->text().simplified() : QString());
        }
        rows.append(cells);
    }
    return rows;
}

QString ReportingDevicesDialog::csvText(const QStringList &headers, const QList<QStringList> &rows)
{
    QString text = csvLine(headers);
    for (const QStringList &row : rows)
        text += csvLine(row);
    return text;
}

QString ReportingDevicesDialog::htmlText(const QStringList &headers, const QList<QStringList> &rows)
{
    // A meta without http-equiv declares nothing: browsers would guess the encoding of the UTF-8
    // text, and names outside ASCII would come out garbled.
    QString text = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n"
                                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n");
    text += QStringLiteral("<title>%1</title>\n").arg(QStringLiteral("ZeloArc"));
    text += QStringLiteral("</head>\n<body bgcolor=#ffffff link=#5000A0>\n"
                           "<table align='center' border=1 cellspacing=0 cellpadding=2>\n");
    text += QStringLiteral("<thead><tr bgcolor=#f0f0f0>");
    // Headers and cells are escaped, so a name that contains a less-than sign or an ampersand
    // shows as text and is not read as markup.
    for (const QString &header : headers)
        text += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    text += QStringLiteral("</tr></thead>\n");
    for (const QStringList &row : rows) {
        text += QStringLiteral("<tr>");
        // An empty cell gets a non-breaking space, which must not pass through the escaping or its
        // code would show. Each template takes a single arg() and is then only appended, so a %1
        // inside a device name stays as it is.
        for (const QString &cell : row)
            text += QStringLiteral("<td bkcolor=0>%1</td>").arg(cell.isEmpty() ? QStringLiteral("&nbsp;") : cell.toHtmlEscaped());
        text += QStringLiteral("</tr>\n");
    }
    text += QStringLiteral("</table>\n</body>\n</html>\n");
    return text;
}

bool ReportingDevicesDialog::_writeExport(const QString &path, const QString &text)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed export
    // leaves an existing file of that name unchanged.
    QSaveFile file(path);
    // Each step runs only if the one before succeeded, and any failure ends in the single warning
    // below. Text mode turns line breaks into those of the platform.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    // The list names the devices and their addresses: it is the owner's alone.
    if (written)
        written = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (written) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        stream.setGenerateByteOrderMark(false);
        stream << text;
        // The stream buffers its text. Without the flush, status() could miss a write error and
        // commit() could finish the file before all of it was written.
        stream.flush();
        // commit() is reached only when the stream has no error; otherwise the temporary file is
        // discarded with the object.
        written = stream.status() == QTextStream::Ok && file.commit();
    }
    if (!written) {
        qWarning() << "ReportingDevicesDialog: the export cannot be written to" << path << file.errorString();
        _prompts.warning(_prompts.context, this,
            tr("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(path)));
    }
    return written;
}

void ReportingDevicesDialog::selectedExportFormat(const QString &id)
{
    // An id other than these two is ignored without a message.
    const bool csv = id == QLatin1String("toCSV");
    if (!csv && id != QLatin1String("toHTML"))
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString fileName = _prompts.saveFileName(_prompts.context, this, tr("Save as..."), folder,
        csv ? tr("CSV (*.csv)") : tr("HTML (*.html)"));
    // An empty name means that the user cancelled.
    if (fileName.isEmpty())
        return;
    // The file dialog here adds no suffix of its own: a name typed without one gets the chosen
    // format's, or neither the desktop nor a spreadsheet knows what the file is.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += csv ? QStringLiteral(".csv") : QStringLiteral(".html");
    // The table is read after the file dialog has closed, because reports can change it while that
    // dialog is open; headers and rows thus come from the same state.
    const QStringList headers = _exportHeaders();
    const QList<QStringList> rows = _exportRows();
    // _writeExport() has already told the user about a failure, so nothing more is shown here.
    if (!_writeExport(fileName, csv ? csvText(headers, rows) : htmlText(headers, rows)))
        return;
    // Only a file written whole is handed to another program.
    if (!csv)
        _prompts.openFile(_prompts.context, fileName);
}
