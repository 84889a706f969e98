/*
 * Edits one device's static routes in a table and moves them between table, file and device as
 * XML. buildRoutingXml and parseRoutingXml are the two ends of these transfers, and fillRow
 * supplies a row's combo boxes and address cells. A request to the device switches the controls
 * off; the answer comes through statusEntry to statusCallback, which switches them on again when
 * the operation ends. setDevice has to register that callback before the first request, and unbind
 * takes it back. _savedXml is the content last taken as saved, against which askSaveChanges
 * compares the table.
 */
#include "dialogs/routingtableconfig.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QHostAddress>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "device/device.h"
#include "mainwindow/windowprompter.h"
#include "ui_routingtableconfig.h"
#include "widgets/insertremovepanel.h"
#include "widgets/lineedititemdelegate.h"

const QString RoutingTableConfig::AddressPlaceholder = QStringLiteral("   .   .   .   ");

namespace {

const QString BoxTitle = QStringLiteral("Zelo Fleet Console");
// The order is that of the combo box, and the first entry is the fallback for a missing or unknown
// name.
const QStringList Interfaces = {QStringLiteral("eth0"), QStringLiteral("wlan0"), QStringLiteral("usbnet0"),
                                QStringLiteral("p2p0")};
// Indexed by column minus e_DestinationColumn, so the order has to follow the Column enum: netmask
// is column 2 and entry 2 - 1 = 1.
const char *const AddressAttributes[] = {"destination", "netmask", "gateway"};

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The reply's bytes up to the first zero byte, as text.
QString replyText(const QByteArray *data)
{
    if (!data)
        return {};
    const qsizetype end = data->indexOf('\0');
    return QString::fromUtf8(end < 0 ? *data : data->left(end));
}

// A report with status 0, 3 or 4 ends its operation as failed. Of the others, statusCallback takes
// 1 as progress and 2 as the successful end.
bool isFinalFailure(int status)
{
    return status == 0 || status == 3 || status == 4;
}

// parseRoutingXml fills this by position and each field is a QString, so a changed field order
// would still compile and silently mix up the values.
struct Route
{
    QString type;
    QString destination;
    QString netmask;
    QString gateway;
    QString interfaceName;
};

} // namespace

RoutingTableConfig::RoutingTableConfig(QWidget *parent)
    : QWidget(parent)
    , _form(std::make_unique<Ui::RoutingTableConfig>())
{
    _form->setupUi(this);
    _timer.setInterval(TickMs);
    connect(&_timer, &QTimer::timeout, this, &RoutingTableConfig::slot_onTimeout);
    _panel = new InsertRemovePanel(PolicyFlags(), PolicyFlags(15), this);
    _panel->attachTable(_form->tableWidget);
    connect(_panel, &InsertRemovePanel::operations, this, &RoutingTableConfig::slot_operations);
    // The table does not take ownership of a column delegate; the page, as parent, deletes them.
    for (int column : {e_DestinationColumn, e_NetmaskColumn, e_GatewayColumn})
        _form->tableWidget->setItemDelegateForColumn(column, new IP_LineEditItemDelegate(this));
    _form->wgRules->hide();
    // Rows are addressed by index while their cells are being set. With sorting on, setting an
    // item could move the row in the middle of that.
    _form->tableWidget->setSortingEnabled(false);
    _form->tableWidget->setRowCount(1);
    fillRow(0, {}, {}, {}, {}, {});
    // Taken after the blank row is in place, so an unedited page equals its saved content and
    // leaving it raises no question.
    _savedXml = buildRoutingXml(false);
    _form->btnApply->setEnabled(true);
}

RoutingTableConfig::~RoutingTableConfig()
{
    // No report may reach a page that is gone.
    unbind();
}

Device *RoutingTableConfig::device() const
{
    return _device.data();
}

WindowPrompter *RoutingTableConfig::prompter() const
{
    return _prompter ? _prompter : WindowPrompter::standard();
}

void RoutingTableConfig::warn(const QString &title, const QString &text)
{
    prompter()->warning(this, title, text);
}

// The XML.

QString RoutingTableConfig::buildRoutingXml(bool emptyRoot) const
{
    const QTableWidget *table = _form->tableWidget;
    // The empty text tells askSaveChanges that there is nothing to save.
    if (table->rowCount() == 0 && !emptyRoot)
        return {};
    if (emptyRoot || table->rowCount() == 0)
        return QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>\n<static/>\n");
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    // Written as an instruction to get the same single-quoted declaration as the fixed text above;
    // writeStartDocument would use double quotes.
    xml.writeProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version='1.0' encoding='UTF-8'"));
    xml.writeStartElement(QStringLiteral("static"));
    for (int row = 0; row < table->rowCount(); ++row) {
        xml.writeEmptyElement(QStringLiteral("route"));
        // The index decides, not the text of the box, because the entry texts come from the
        // message table. Index 0, or a missing box, gives add.
        const auto *type = qobject_cast<const QComboBox *>(table->cellWidget(row, e_TypeColumn));
        xml.writeAttribute(QStringLiteral("type"), type && type->currentIndex() != 0 ? QStringLiteral("del")
                                                                                     : QStringLiteral("add"));
        for (int column = e_DestinationColumn; column <= e_GatewayColumn; ++column) {
            if (const QTableWidgetItem *item = table->item(row, column))
                xml.writeAttribute(QLatin1String(AddressAttributes[column - e_DestinationColumn]), item->text());
        }
        const auto *interfaceBox = qobject_cast<const QComboBox *>(table->cellWidget(row, e_InterfaceColumn));
        xml.writeAttribute(QStringLiteral("interface"), interfaceBox ? interfaceBox->currentText() : Interfaces.first());
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The formatting writer puts a line break before the declaration too.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    return text;
}

// A root without routes, such as the one buildRoutingXml(true) gives, is valid and leaves the
// table with no rows.
bool RoutingTableConfig::parseRoutingXml(const QString &text)
{
    // Read the whole document before the table changes: a broken end leaves the table alone.
    QXmlStreamReader xml(text);
    QList<Route> routes;
    bool rootSeen = false;
    // Once this is false no more routes are taken, but the loop reads on, so that an error further
    // down still rejects the text. With a route, a comment and a route as children, only the first
    // route is kept and the result is true.
    bool walking = true;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Entity declarations are not for routing files; nothing of a DTD is processed.
            return false;
        }
        if (!rootSeen) {
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() != QLatin1String("static"))
                    return false;
                rootSeen = true;
            }
            continue;
        }
        // While routes are being taken, each child element is skipped together with its content,
        // so the end tag met here is the root's own.
        if (xml.tokenType() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("static") &&
            xml.namespaceUri().isEmpty())
            walking = false;
        if (!walking)
            continue;
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("route")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                // An absent attribute becomes an empty string, which fillRow turns into the
                // placeholder, the add type or the first interface.
                routes.append({attributes.value(QLatin1String("type")).toString(),
                               attributes.value(QLatin1String("destination")).toString(),
                               attributes.value(QLatin1String("netmask")).toString(),
                               attributes.value(QLatin1String("gateway")).toString(),
                               attributes.value(QLatin1String("interface")).toString()});
            }
            // Whatever a child holds is not a route of its own.
            xml.skipCurrentElement();
            break;
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                walking = false;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            // The first child that is no element ends the routes.
            walking = false;
            break;
        default:
            break;
        }
    }
    // The loop also stops at an error, so a cut-off document is told from a complete one only
    // here.
    if (xml.hasError() || !rootSeen)
        return false;
    QTableWidget *table = _form->tableWidget;
    // This removes the old items and combo boxes too, so fillRow meets empty cells and takes the
    // route's values.
    table->setRowCount(0);
    for (const Route &route : std::as_const(routes)) {
        const int row = table->rowCount();
        table->insertRow(row);
        fillRow(row, route.destination, route.netmask, route.gateway, route.interfaceName, route.type);
    }
    return true;
}

// Sets only what is missing: a second call for a filled row changes nothing, whatever values it
// brings. An index outside the table is ignored.
void RoutingTableConfig::fillRow(int row, const QString &destination, const QString &netmask, const QString &gateway,
                                 const QString &interfaceName, const QString &type)
{
    QTableWidget *table = _form->tableWidget;
    if (row < 0 || row >= table->rowCount())
        return;
    if (!table->cellWidget(row, e_TypeColumn)) {
        auto *box = new QComboBox;
        box->addItems({message(103), message(176)});
        // Anything other than del, an empty type included, becomes add.
        box->setCurrentIndex(type == QLatin1String("del") ? 1 : 0);
        table->setCellWidget(row, e_TypeColumn, box);
    }
    const QString values[] = {destination, netmask, gateway};
    for (int column = e_DestinationColumn; column <= e_GatewayColumn; ++column) {
        if (table->item(row, column))
            continue;
        auto *item = new QTableWidgetItem(AddressPlaceholder);
        item->setTextAlignment(Qt::AlignCenter);
        const QString &value = values[column - e_DestinationColumn];
        if (!value.isEmpty())
            item->setText(value);
        table->setItem(row, column, item);
    }
    if (!table->cellWidget(row, e_InterfaceColumn)) {
        auto *box = new QComboBox;
        box->addItems(Interfaces);
        // indexOf gives -1 for an unknown name and qMax lifts it to 0, so eth1 would come out as
        // eth0.
        box->setCurrentIndex(qMax(0, int(Interfaces.indexOf(interfaceName))));
        table->setCellWidget(row, e_InterfaceColumn, box);
    }
}

bool RoutingTableConfig::validateAddresses()
{
    QTableWidget *table = _form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column <= e_GatewayColumn; ++column) {
            QTableWidgetItem *item = table->item(row, column);
            // The type column holds a combo box and no item, so it is passed over. Trimming allows
            // padded text, while an untouched placeholder does not parse and is reported.
            if (!item || QHostAddress().setAddress(item->text().trimmed()))
                continue;
            warn(BoxTitle, message(87));
            table->clearSelection();
            item->setSelected(true);
            table->setCurrentItem(item);
            return false;
        }
    }
    return true;
}

bool RoutingTableConfig::askSaveChanges()
{
    // Comparing the generated XML makes a changed type or interface count just as an edited
    // address does.
    const QString current = buildRoutingXml(false);
    if (current == _savedXml || current.isEmpty())
        return false;
    if (prompter()->question(this, BoxTitle, tr("Do you want to save the changes?"), tr("Yes"), tr("No")))
        return true;
    // No keeps the content as it is: the same content is not asked about again.
    _savedXml = current;
    return false;
}

// Controls and status.

void RoutingTableConfig::setDeviceControlsEnabled(bool on)
{
    for (QWidget *button : {static_cast<QWidget *>(_form->btnLoadFromDevice), static_cast<QWidget *>(_form->btnRestoreDefault),
                            static_cast<QWidget *>(_form->btnRefresh)})
        button->setEnabled(on);
    // Apply goes off without condition but comes on only when there are rows. With an empty table
    // it keeps the state it has.
    if (!on)
        _form->btnApply->setEnabled(false);
    else if (_form->tableWidget->rowCount() > 0)
        _form->btnApply->setEnabled(true);
}

void RoutingTableConfig::setEditControlsEnabled(bool on)
{
    _form->btnOpen->setEnabled(on);
    if (!on)
        _form->btnSave->setEnabled(false);
    else if (_form->tableWidget->rowCount() > 0)
        _form->btnSave->setEnabled(true);
    _form->tableWidget->setEnabled(on);
}

void RoutingTableConfig::setAllControlsEnabled(bool on)
{
    setDeviceControlsEnabled(on);
    setEditControlsEnabled(on);
}

// ticks is the number of timer steps the text stays. With -1 it stays until the next call, because
// the countdown is already past 1.
void RoutingTableConfig::setStatusText(const QString &text, bool isError, int ticks)
{
    _form->lbApplyStatus->setStyleSheet(isError ? QStringLiteral("QLabel{color: red;}") : QStringLiteral("QLabel{color: blue;}"));
    _form->lbApplyStatus->setText(text);
    _statusTicks = ticks;
}

void RoutingTableConfig::slot_onTimeout()
{
    if (!_device)
        return;
    // Tests the old value and then counts down: set to 10, the tenth timeout finds 1 and clears
    // the text, about ten seconds later.
    if (_statusTicks-- == 1)
        setStatusText(QString(), false, -1);
}

void RoutingTableConfig::setLed(const QString &name)
{
    _form->label_connectStatus->setPixmap(QPixmap(QStringLiteral(":/icons/icons/") + name));
}

void RoutingTableConfig::g_connected()
{
    setDeviceControlsEnabled(true);
    slot_onIdleModeStateChanged();
}

void RoutingTableConfig::g_disconnected()
{
    // Only the controls that need the device go off; opening, saving and editing the table remain
    // possible without it.
    setDeviceControlsEnabled(false);
    setLed(QStringLiteral("led_red.png"));
}

void RoutingTableConfig::slot_onIdleModeStateChanged()
{
    if (_device)
        setLed(_device->isAwake() ? QStringLiteral("led_green.png") : QStringLiteral("led_orange.png"));
}

void RoutingTableConfig::slot_operations(IrButtonType type, Qt::Orientation orientation, int index)
{
    if (orientation != Qt::Vertical)
        return;
    if (type == IrRemove) {
        if (_form->tableWidget->rowCount() == 0) {
            _form->btnSave->setEnabled(false);
            _form->btnApply->setEnabled(false);
        }
    } else if (type == IrInsert) {
        fillRow(index, {}, {}, {}, {}, {});
        _form->btnSave->setEnabled(true);
        _form->btnApply->setEnabled(true);
    }
}

// Binding.

void RoutingTableConfig::setDevice(Device *device)
{
    // Comes first so that signals and reports of the former device no longer reach this page. A
    // null device does no more than this.
    unbind();
    _device = device;
    if (!device)
        return;
    _form->lbSubTitle->setText(QStringLiteral(" - ") + device->getInfo(Device::DeviceInfo::e_Device_ID) +
                               QStringLiteral("(") + device->getInfo(Device::DeviceInfo::e_Device_IP) +
                               QStringLiteral(")"));
    connect(device, &Device::g_connected, this, &RoutingTableConfig::g_connected);
    connect(device, &Device::g_disconnected, this, &RoutingTableConfig::g_disconnected);
    connect(device, &Device::s_idleModeStateChanged, this, &RoutingTableConfig::slot_onIdleModeStateChanged);
    // The routing operations travel on the legacy handler's data channel, which the device picks
    // for them whichever handler it prefers: the RESTful path has none.
    static const int codes[] = {RoutingOption};
    device->setReplyCallback({&RoutingTableConfig::statusEntry, this}, 1, codes);
    _timer.start();
    slot_onIdleModeStateChanged();
    // Has to follow the idle-state LED: an offline device shows red, whatever isAwake reports.
    if (!device->isOnline())
        setLed(QStringLiteral("led_red.png"));
    setAllControlsEnabled(true);
    // Has to come after the callback is registered, or the answer would find no receiver. It
    // switches the controls off again until that answer ends the query.
    on_btnRefresh_clicked();
}

// Can be called repeatedly, and after the device was destroyed, when the QPointer reads null and
// there is nothing to take back. The callback has to go because it holds a bare pointer to this
// page.
void RoutingTableConfig::unbind()
{
    if (Device *device = _device.data()) {
        disconnect(device, nullptr, this, nullptr);
        device->setReplyCallback({}, InteractiveCmdHandler::AllCodes, nullptr);
    }
    _device = nullptr;
}

bool RoutingTableConfig::requestAccess()
{
    const QPointer<Device> device = _device;
    const bool granted = Device::requestSettingsAccess(device.data(), Device::e_BindToNextOperation).status == 0;
    // The question runs its own event loop: the device may be gone afterwards.
    return granted && device;
}

// Buttons.

void RoutingTableConfig::on_btnRefresh_clicked()
{
    if (!_device)
        return;
    setAllControlsEnabled(false);
    // Reports append to this buffer, so a leftover of an earlier query would come out in front of
    // the new text.
    _statusBuffer.clear();
    _form->teConsoleOutput->setPlainText(message(165));
    if (const QSharedPointer<InteractiveCmdHandler> handler = _device->commandHandlerFor(RoutingOption))
        handler->queryRoutingTableStatus();
}

void RoutingTableConfig::on_btnApply_clicked()
{
    // The order counts: a bad address stops the request before the user is asked for access, and
    // requestAccess comes last because it also confirms that the device is still there.
    if (!_device || !validateAddresses() || !requestAccess())
        return;
    startUpload(false);
}

void RoutingTableConfig::on_btnRestoreDefault_clicked(bool)
{
    if (!_device || !requestAccess())
        return;
    startUpload(true);
}

// Uses _device without a test, so callers have to check it first. The flag is kept for the failure
// message, since the reports of both kinds of upload carry the same operation number.
void RoutingTableConfig::startUpload(bool restoreDefault)
{
    _restoringDefault = restoreDefault;
    setAllControlsEnabled(false);
    setStatusText(message(120) + QStringLiteral("..."), false, StatusTicks);
    // A restore sends the root without routes; the rows in the table stay as they are.
    const QString xml = buildRoutingXml(restoreDefault);
    qDebug().noquote() << "RoutingTableConfig upload" << xml;
    if (const QSharedPointer<InteractiveCmdHandler> handler = _device->commandHandlerFor(RoutingOption))
        handler->uploadRoutingTable(xml.toUtf8());
}

void RoutingTableConfig::on_btnLoadFromDevice_clicked()
{
    // Asked before the request goes out, because a successful download replaces the rows.
    if (askSaveChanges())
        on_btnSave_clicked();
    if (!_device || !requestAccess())
        return;
    setAllControlsEnabled(false);
    setStatusText(message(120) + QStringLiteral("..."), false, StatusTicks);
    _downloadBuffer.clear();
    if (const QSharedPointer<InteractiveCmdHandler> handler = _device->commandHandlerFor(RoutingOption))
        handler->downloadRoutingTable();
}

void RoutingTableConfig::on_btnSave_clicked()
{
    const QString path = prompter()->saveFileName(this, message(164), documentsFolder(), message(163));
    if (path.isEmpty())
        return;
    const QString xml = buildRoutingXml(false);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        warn(tr("Write File"), message(62).arg(path));
        return;
    }
    // The result needs no test here: QSaveFile remembers a failed write and commit then returns
    // false.
    file.write(xml.toUtf8());
    if (!file.commit()) {
        // Nothing was replaced: the content stays unsaved.
        setStatusText(message(62).arg(path), true, StatusTicks);
        return;
    }
    setStatusText(tr("Routing Config File is saved successfully."), false, StatusTicks);
    _savedXml = xml;
}

void RoutingTableConfig::on_btnOpen_clicked()
{
    if (askSaveChanges())
        on_btnSave_clicked();
    const QString path = prompter()->openFileName(this, message(161), documentsFolder(), message(163));
    if (path.isEmpty())
        return;
    QFile file(path);
    // The size is tested before readAll, so an oversized file is not pulled into memory. A file of
    // exactly 1048576 bytes still passes.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > MaxFileSize) {
        warn(message(60), message(62).arg(path));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (!parseRoutingXml(text)) {
        setStatusText(message(62).arg(path), true, StatusTicks);
        warn(BoxTitle, message(62).arg(path));
        return;
    }
    setStatusText(message(162), false, StatusTicks);
    _savedXml = text;
    if (_form->tableWidget->rowCount() > 0) {
        _form->btnSave->setEnabled(true);
        _form->btnApply->setEnabled(true);
    }
}

void RoutingTableConfig::on_btnBack_clicked()
{
    if (askSaveChanges())
        on_btnSave_clicked();
    unbind();
    _timer.stop();
    // With the timer stopped nothing would clear the text later, and the page is used again for
    // other devices.
    setStatusText(QString(), false, -1);
    Q_EMIT close(QStringLiteral("RoutingTableConfig"), false);
}

// Reports.

void RoutingTableConfig::statusEntry(void *context, const QString &message, bool ok, int status, int command,
                                     int subOperation, const QByteArray *data)
{
    // context is the page pointer that setDevice registered; a static function has no object of
    // its own.
    if (auto *page = static_cast<RoutingTableConfig *>(context))
        page->statusCallback(message, ok, status, command, subOperation, data);
}

// The first parameter cannot be called message here, as it is in the header: that name would hide
// the message(id) helper used below.
void RoutingTableConfig::statusCallback(const QString &text, bool, int status, int command, int subOperation,
                                        const QByteArray *data)
{
    if (command != RoutingOption)
        return;
    switch (subOperation) {
    case UploadOperation:
        if (isFinalFailure(status)) {
            setStatusText(text, true, StatusTicks);
            setAllControlsEnabled(true);
            // Read and cleared before the box opens, so nothing that runs while the box is up
            // still sees a restore in progress.
            const bool restoring = std::exchange(_restoringDefault, false);
            warn(BoxTitle, message(restoring ? 168 : 169));
        } else if (status == 1) {
            setStatusText(text, false, StatusTicks);
        } else if (status == 2) {
            setStatusText(text, false, StatusTicks);
            setAllControlsEnabled(true);
            _restoringDefault = false;
        }
        break;
    case DownloadOperation:
        if (isFinalFailure(status)) {
            setStatusText(text, true, StatusTicks);
            setAllControlsEnabled(true);
            warn(BoxTitle, message(167));
        } else if (status == 1) {
            _downloadBuffer += replyText(data);
            setStatusText(text, false, StatusTicks);
        } else if (status == 2) {
            _downloadBuffer += replyText(data);
            if (parseRoutingXml(_downloadBuffer)) {
                setStatusText(text, false, StatusTicks);
                // Built from the table instead of taken from the reply, so that differences in the
                // device's formatting do not count as edits.
                _savedXml = buildRoutingXml(false);
                // Has to follow the parsing, because the new row count decides whether Apply and
                // Save come on.
                setAllControlsEnabled(true);
            } else {
                setStatusText(message(4), true, StatusTicks);
                setAllControlsEnabled(true);
                warn(BoxTitle, message(167));
            }
        }
        break;
    case StatusOperation:
        if (isFinalFailure(status)) {
            _form->teConsoleOutput->setPlainText(message(166));
            setAllControlsEnabled(true);
        } else if (status == 1) {
            // Parts are only collected here; the console keeps its waiting text until the final
            // report.
            _statusBuffer += replyText(data);
        } else if (status == 2) {
            _statusBuffer += replyText(data);
            _form->teConsoleOutput->setPlainText(_statusBuffer);
            setAllControlsEnabled(true);
        }
        break;
    default:
        break;
    }
}
