/*
 * Runs one page with two modes, a list of names and passwords and an RFID login list of tags and
 * readers, which the user edits in a table, filters, imports from text and exports. Opening resets
 * the page, fits labels, limits and buttons to the mode, then binds one device or keeps a group.
 * Edits and imports lead to updateButtons, which rechecks the rows through refreshTableState and
 * sets the buttons from the result. RFID tables are compared with registers on disk when the page
 * closes, while the other mode compares its text with _registeredText. Editor signals store the
 * cell in _currentRow and _currentColumn, and queued steps then reopen that cell or move on to the
 * next row.
 */
#include "credentials/moderatorcredentialsui.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QStringDecoder>

#include "core/messages.h"
#include "credentials/credentialtables.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/dm.h"
#include "widgets/insertremovepanel.h"
#include "widgets/lineedititemdelegate.h"
#include "widgets/loadingframes.h"
#include "ui_moderatorcredentialsui.h"

namespace {

const QString kTitle = QStringLiteral("Zelo Fleet Console");
const QString kSender = QStringLiteral("ModeratorCredentials");
const QString kNormalStyle = QStringLiteral("QLabel{color: blue;}");
const QString kErrorStyle = QStringLiteral("QLabel{color: red;}");
// An outcome stays on the status line until the next action writes its own.
constexpr int kStatusTicks = -1;
constexpr int kRowControlDelayMs = 50;
// The editor's own error code for a text the list cannot carry.
constexpr int kUnsendableText = 2;

// Some of these texts hold a %1 that the caller fills with arg(), so an id can only be swapped for
// one whose text has the same places.
QString message(int id)
{
    return Messages::getInstance()->get(id);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Sets the row count through MyTableWidget so that its count signals follow.
void setRows(QTableWidget *table, int rows)
{
    // setRowCount is not virtual in QTableWidget, so a call through the base pointer would bypass
    // the one in MyTableWidget.
    if (auto *mine = qobject_cast<MyTableWidget *>(table))
        mine->setRowCount(rows);
    else
        table->setRowCount(rows);
}

// Going down to zero rows first drops the old items with their text and colours. The one new row
// gets both items, so the user has a line to type into at once.
void resetToOneEmptyRow(QTableWidget *table)
{
    setRows(table, 0);
    table->setCurrentIndex(QModelIndex());
    setRows(table, 1);
    table->setItem(0, 0, new QTableWidgetItem);
    table->setItem(0, 1, new QTableWidgetItem);
}

void setBackgroundIfChanged(QTableWidget *table, int row, int column, const QColor &color)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // The colour is set before the item joins the table, so the table sees one change instead
        // of two.
        item->setBackground(color);
        table->setItem(row, column, item);
        return;
    }
    // Only real changes: a background change is an item change, which starts a new filter pass.
    if (item->background().color() != color || item->background().style() != Qt::SolidPattern)
        item->setBackground(color);
}

// Compares position by position, so the same records in another order count as different, and so
// does a table with one blank row against an empty list. The row counts are compared first, which
// keeps at(row) in range; value(column) gives an empty string for a record that is too short.
bool tableDiffers(const QTableWidget *table, const QList<QStringList> &records, int columns)
{
    if (table->rowCount() != records.size())
        return true;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (tableCellText(table, row, column) != records.at(row).value(column))
                return true;
        }
    }
    return false;
}

QList<QStringList> asRows(const QList<RfidSerialRecord> &records)
{
    QList<QStringList> rows;
    rows.reserve(records.size());
    for (const RfidSerialRecord &record : records)
        rows.append({record.first, record.second});
    return rows;
}

// Reads an import file as text: at most the page's limit, valid UTF-8 (a byte-order mark is
// dropped), no zero bytes. False for anything else, which the page reports as unreadable.
bool readImportFile(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > ModeratorCredentialsUI::kMaxImportBytes)
        return false;
    // Asks for one byte more than the limit, so a file that grew after the size check, or whose
    // size is not reported, still shows up as too large on the next line.
    const QByteArray bytes = file.read(ModeratorCredentialsUI::kMaxImportBytes + 1);
    if (bytes.size() > ModeratorCredentialsUI::kMaxImportBytes || bytes.contains('\0'))
        return false;
    // hasError() means something only after the decoding has run, and by then *text has been
    // written. Callers may therefore use the text only when this function returns true.
    QStringDecoder decoder(QStringDecoder::Utf8);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

// Sets up what both modes share. Headers, validator, length limits and visible buttons depend on
// the mode and are set by setUpMode at each opening, so the 4 and 24 given to the password editor
// here are only starting values.
ModeratorCredentialsUI::ModeratorCredentialsUI(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_ModeratorCredentialsUI)
{
    ui->setupUi(this);
    // Giving the member timer a parent does not delete it twice: members are destroyed before the
    // base class deletes its children, and the timer then leaves the child list by itself.
    _pollTimer.setParent(this);
    connect(&_pollTimer, &QTimer::timeout, this, &ModeratorCredentialsUI::timer_timeout);

    for (int index = 0; index < LoadingFrames::kFrameCount; ++index)
        ui->lbProgress->frames.append(loadingFrame(index));
    // Runs the frame step once by hand, because the timer fires for the first time only after 100
    // ms.
    ui->lbProgress->slot_onTimeout();
    ui->lbProgress->timer.start(100);

    MyTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView{background-color: white;} QHeaderView::section{background-color: #929497; color: white; "
        "padding: 4px; border: 1px solid white;}"));
    table->setStyleSheet(QStringLiteral(
        "QTableView{selection-color: black; selection-background-color: #FAFAFA; alternate-background-color: "
        "#E3EBF0; border: 2px solid rgb(245,245,245);} QTableView::item:selected{background-color: #F5F5F5;}"));
    table->horizontalHeader()->setVisible(true);
    table->setColumnWidth(0, 240);
    table->setColumnWidth(1, 240);
    connect(table, &MyTableWidget::sig_rowDisplayContextChanged, this,
            &ModeratorCredentialsUI::slot_rowDisplayContextChanged);
    _nameEditor = new LineEditItemDelegate(this);
    _passwordEditor = new LineEditItemDelegate(this);
    _passwordEditor->minLength = 4;
    _passwordEditor->maxLength = 24;
    for (LineEditItemDelegate *editor : {_nameEditor, _passwordEditor}) {
        editor->valueCheck = {this, &ModeratorCredentialsUI::refuseUnsendable};
        connect(editor, &LineEditItemDelegate::BeforeEdit, this, &ModeratorCredentialsUI::slot_beforeEdit);
        connect(editor, &LineEditItemDelegate::AfterEdit, this, &ModeratorCredentialsUI::slot_afterEdit);
        connect(editor, &LineEditItemDelegate::valueError, this, &ModeratorCredentialsUI::slot_editError);
        // Enter in an open editor ends at the editor's view and never reaches the page as a key
        // release; the delegate's submit hint is that Enter.
        connect(editor, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                    if (hint == QAbstractItemDelegate::SubmitModelCache)
                        enterReleased();
                });
    }
    table->setItemDelegateForColumn(0, _nameEditor);
    table->setItemDelegateForColumn(1, _passwordEditor);
    connect(table, &QTableWidget::cellPressed, this, &ModeratorCredentialsUI::cellPressed);

    ui->tbRfidReader->hide();

    ui->leFilter->setPlaceholderText(message(247) + QStringLiteral("..."));
    ui->wgFilter->installEventFilter(this);

    _rowControl = new InsertRemovePanel(PolicyFlags(), PolicyFlags(15), this);
    _rowControl->attachTable(table);
    connect(_rowControl, &InsertRemovePanel::operations, this, &ModeratorCredentialsUI::slot_rowCtlOperations);

    ui->btnRfidActions->setActionPredicates({&ModeratorCredentialsUI::enabledEntry, this},
                                            {&ModeratorCredentialsUI::visibleEntry, this});
    connect(ui->btnRfidActions, &RfidCredentialsActionsButton::onItemSelected, this,
            &ModeratorCredentialsUI::slot_rfidMenuActionsItemSelected);
    connect(ui->btnRfidReadersActions, &RfidReaderActionsButton::itemDelete, this,
            &ModeratorCredentialsUI::slot_rfidReaderActionsItemDelete);
    connect(ui->btnRfidReadersActions, &RfidReaderActionsButton::submitNew, this,
            &ModeratorCredentialsUI::slot_rfidReaderActionsSubmitNew);
}

ModeratorCredentialsUI::~ModeratorCredentialsUI()
{
    // An editor still open commits when the focus leaves it while the widgets go; the page no
    // longer hears of it.
    for (QObject *source : std::initializer_list<QObject *>{_nameEditor, _passwordEditor, ui->tableWidget, ui->leFilter})
        disconnect(source, nullptr, this, nullptr);
    // The device, the reader hook and the row panel are let go while ui can still be used. delete
    // ui frees only the struct of pointers; the widgets themselves go later as children of the
    // page, so any use of ui has to come before it.
    releaseDevice();
    setReaderHook(false);
    _rowControl->detachTable(ui->tableWidget);
    delete ui;
}

// A prompter set on the page wins, then the one of an existing DM, then the standard one, so the
// page can ask and warn even when no DM exists.
WindowPrompter *ModeratorCredentialsUI::prompter() const
{
    if (_prompter)
        return _prompter;
    if (DM *dm = DM::existingInstance())
        return dm->prompter();
    return WindowPrompter::standard();
}

// Index 0 holds the interval of the moderator mode and index 1 that of the RFID mode. The values
// are only stored here; a timer that is already running is not touched.
void ModeratorCredentialsUI::setPollIntervals(int moderatorsMs, int rfidMs)
{
    _pollIntervalMs[0] = moderatorsMs;
    _pollIntervalMs[1] = rfidMs;
}

// Opening.

void ModeratorCredentialsUI::openForDevice(Device *device, int mode)
{
    // Set before openPage, because openPage and the updateButtons calls inside it read the flag.
    _severalDevices = false;
    openPage({device}, mode);
}

void ModeratorCredentialsUI::openForDevices(const QList<Device *> &devices, int mode)
{
    // A list of one device still counts as a group: the title ends in "(1)" and loading from the
    // device is hidden.
    _severalDevices = true;
    openPage(devices, mode);
}

void ModeratorCredentialsUI::setUpMode()
{
    const bool rfid = _mode == kModeRfidLogin;
    ui->btnOpen->setText(rfid ? message(287) : message(301));
    ui->btnSave->setText(rfid ? message(288) : message(302));
    ui->tableWidget->setHorizontalHeaderLabels(rfid ? QStringList{tr("Tag ID"), message(235)}
                                                    : QStringList{tr("Name"), tr("Password")});
    // Deletes the old validator and clears the pointer in one step, so the moderator mode is left
    // without one and reopening does not leak; deleting null does nothing. The RFID pattern takes
    // digits only, so "0012" passes and "12a" does not, and an empty text is allowed.
    delete std::exchange(_nameEditor->validator, nullptr);
    if (rfid)
        _nameEditor->validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")));
    // In RFID mode the second column is optional text, so its minimum is 0 and it is shown
    // unmasked. In the other mode it holds a password of 4 to 24 characters.
    _passwordEditor->minLength = rfid ? 0 : 4;
    _passwordEditor->maxLength = rfid ? 65536 : 24;
    _passwordEditor->masked = !rfid;
    ui->lbTitleMsg->setVisible(!rfid);
    if (!rfid)
        ui->lbTitleMsg->setText(tr("Content:"));
    ui->wgToolbar->setVisible(!rfid);
    ui->stkRfidToolbar->setVisible(rfid);
    ui->line->setVisible(rfid);
    ui->wgRfidReaderTitle->hide();
    ui->tbRfidReader->hide();
    ui->btnClose->setVisible(rfid);
    ui->btnOk->setVisible(rfid);
    ui->btnCancel->setVisible(!rfid);
}

void ModeratorCredentialsUI::openPage(const QList<Device *> &devices, int mode)
{
    // What the last opening left behind is stopped before _mode changes, so an old device, hook or
    // timer does not act on the page in its new mode.
    releaseDevice();
    setReaderHook(false);
    _pollTimer.stop();
    // With an empty baseline, doSave treats any non-empty list text as unsaved until an import or
    // an export sets a new one.
    _registeredText.clear();
    _state = StateIdle;
    // Any value other than kModeRfidLogin opens the moderator list. showStatusMessage, setUpMode
    // and updateButtons read _mode, so it has to be set before them.
    _mode = mode == kModeRfidLogin ? kModeRfidLogin : kModeModerators;

    ui->btnOpen->setEnabled(true);
    for (QPushButton *button : {ui->btnSave, ui->btnUpload, ui->btnLoadFromDevice, ui->btnRemoveFromDevice})
        button->setEnabled(false);
    showStatusMessage(QString(), false, -1);
    clearFilter();
    resetToOneEmptyRow(ui->tableWidget);
    _currentRow = -1;
    _currentColumn = -1;

    setUpMode();
    if (_mode == kModeRfidLogin) {
        setRows(ui->tbRfidReader, 0);
        ui->tbRfidReader->setCurrentIndex(QModelIndex());
        for (QLabel *label : {ui->lbInfoDeviceType, ui->lbInfoDescription, ui->lbInfoVid, ui->lbInfoPid})
            label->clear();
        ui->lbStatusMsg->hide();
        loadRegisters();
        showTablePage();
    } else {
        ui->frmBase->setFixedHeight(480);
        ui->stkContent->setCurrentIndex(1);
        ui->lbStatusMsg->show();
    }
    // Runs after the content has switched to index 1, because updateButtons touches btnOk only
    // while that page is shown.
    updateButtons();

    const QString modeTitle = _mode == kModeRfidLogin ? message(290) : tr("Moderator Credentials");
    _devices.clear();
    if (_severalDevices) {
        for (Device *device : devices)
            _devices.append(device);
        // Without a DM the group name is left empty. With a group called Lab and three devices the
        // title ends in " - Lab (3)".
        DM *dm = DM::existingInstance();
        ui->lbTitle->setText(modeTitle + QStringLiteral(" - ") + (dm ? dm->currentGroupTitle() : QString())
                             + QStringLiteral(" (%1)").arg(devices.size()));
        // A group has no single connection to show and no single device to load a list from, so
        // both widgets are hidden.
        ui->lbConnectStatus->hide();
        ui->btnLoadFromDevice->hide();
        ui->btnRemoveFromDevice->setEnabled(true);
    } else if (Device *device = devices.value(0)) {
        // A null device passed to openForDevice skips this branch: nothing is bound and the title
        // keeps its last text.
        bindDevice(device);
        ui->lbTitle->setText(modeTitle + QStringLiteral(" - ") + device->getInfo(DeviceInfo::e_Device_ID)
                             + QStringLiteral(" (") + device->getInfo(DeviceInfo::e_Device_IP) + QLatin1Char(')'));
        ui->lbConnectStatus->show();
        slot_onIdleModeStateChanged();
        ui->btnLoadFromDevice->show();
        // Repeated after bindDevice, because updateButtons looks at _device and at whether it is
        // online.
        updateButtons();
        startPolling();
    }
    placeRowControlLater();
}

void ModeratorCredentialsUI::loadRegisters()
{
    int badReaders = 0;
    int badTags = 0;
    const QList<RfidReaderRecord> readers = loadReaderRegister(&badReaders);
    const QList<RfidSerialRecord> tags = loadRfidSerialRegister(&badTags);
    // Readers are kept twice, as entries of the button and as rows of tbRfidReader, the table the
    // reader register is saved from. A change to one needs the same change to the other.
    fillRfidReaderButton(readers, ui->btnRfidReadersActions);
    fillRfidReaderTable(readers, ui->tbRfidReader);
    fillCredentialTable(tags, ui->tableWidget);
    // The next rewrite keeps only the readable records, so the file as it was is kept aside.
    if (badReaders > 0)
        backUpRegister(TableTypeReader);
    if (badTags > 0)
        backUpRegister(TableTypeRfidSerial);
    if (badReaders + badTags > 0) {
        qWarning() << "ModeratorCredentialsUI: unreadable register lines" << badReaders << badTags;
        // Shows both counts as one sum: two bad reader lines and three bad tag lines are reported
        // as 5.
        showStatusMessage(tr("%1 saved line(s) could not be read; the old lists are kept as .bak files.")
                              .arg(badReaders + badTags),
                          true, kStatusTicks);
    }
}

// The list text.

QString ModeratorCredentialsUI::buildCredentialsText() const
{
    // The :: selects the free function of the same name. Without it the lookup would stop at this
    // member, which takes no arguments, and the call would not compile. findReaderRow and
    // findCredentialRow below need it for the same reason.
    return ::buildCredentialsText(_mode, ui->tableWidget, ui->tbRfidReader);
}

// Fills the tables in one of three ways. Moderator mode replaces its table whatever merge says;
// RFID mode replaces both lists without merge, and with merge adds only records that are not there
// yet. counts may be null; it is added to and not reset, and in moderator mode only
// linesUnreadable changes. A text without lines leaves the tables as they are.
void ModeratorCredentialsUI::parseCredentialsText(const QString &text, bool merge, ImportCounts *counts)
{
    const ParsedCredentials parsed = parseCredentialLines(text, _mode);
    if (parsed.lineCount == 0)
        return;
    if (counts)
        counts->linesUnreadable += parsed.unreadable;
    QTableWidget *table = ui->tableWidget;
    if (_mode == kModeModerators) {
        setRows(table, 0);
        table->setCurrentIndex(QModelIndex());
        setRows(table, parsed.lineCount);
        for (int row = 0; row < parsed.lineCount; ++row) {
            // Rows follow the line numbers of the text, so an unreadable line leaves a blank row
            // instead of moving the others up: of three lines with a bad second one, rows 0 and 2
            // are filled and row 1 stays blank.
            if (!parsed.moderatorValid.at(row))
                continue;
            table->setItem(row, 0, new QTableWidgetItem(parsed.moderators.at(row).first));
            table->setItem(row, 1, new QTableWidgetItem(parsed.moderators.at(row).second));
        }
        updateButtons();
        return;
    }
    if (!merge) {
        // Both lists are replaced whole, so the page never shows records the text does not hold.
        setRows(ui->tbRfidReader, 0);
        setRows(table, 0);
        table->setCurrentIndex(QModelIndex());
        fillRfidReaderTable(parsed.readers, ui->tbRfidReader);
        fillCredentialTable(parsed.tags, table);
        fillRfidReaderButton(parsed.readers, ui->btnRfidReadersActions);
        if (counts) {
            counts->readersAdded += int(parsed.readers.size());
            counts->tagsAdded += int(parsed.tags.size());
        }
        updateButtons();
        return;
    }
    for (const RfidReaderRecord &reader : parsed.readers) {
        // The first three fields identify a reader. A record that differs only in its fourth field
        // counts as known and is skipped, and the row already in the table stays unchanged.
        if (findReaderRow(reader.at(0), reader.at(1), reader.at(2)) >= 0) {
            if (counts)
                ++counts->readersSkipped;
            continue;
        }
        appendRfidReaderRow(reader, ui->tbRfidReader);
        const QString entry = readerEntryText(reader);
        ui->btnRfidReadersActions->addItem(entry, entry);
        if (counts)
            ++counts->readersAdded;
    }
    // One index of the known tags instead of a search of the table per imported tag.
    QSet<QString> known;
    known.reserve(table->rowCount() + parsed.tags.size());
    for (int row = 0; row < table->rowCount(); ++row)
        known.insert(tableCellText(table, row, 0).trimmed());
    // The pointers refer to elements of parsed.tags. They stay valid because parsed is const and
    // lives until the method returns.
    QList<const RfidSerialRecord *> added;
    for (const RfidSerialRecord &tag : parsed.tags) {
        const QString key = tag.first.trimmed();
        if (known.contains(key)) {
            if (counts)
                ++counts->tagsSkipped;
            continue;
        }
        // Entering the key at once also catches repeats inside the text. With 100 in the table and
        // 100, 200, 200 in the text, one tag is added and two are skipped. Keys are compared
        // without surrounding spaces.
        known.insert(key);
        added.append(&tag);
    }
    if (!added.isEmpty()) {
        const int first = table->rowCount();
        // The table grows once for the whole batch. first is the old row count, so with three rows
        // present two new tags go to rows 3 and 4.
        setRows(table, first + int(added.size()));
        for (int at = 0; at < added.size(); ++at) {
            table->setItem(first + at, 0, new QTableWidgetItem(added.at(at)->first));
            table->setItem(first + at, 1, new QTableWidgetItem(added.at(at)->second));
        }
    }
    if (counts)
        counts->tagsAdded += int(added.size());
    updateButtons();
}

int ModeratorCredentialsUI::findReaderRow(const QString &type, const QString &vendorId, const QString &productId) const
{
    return ::findReaderRow(ui->tbRfidReader, type, vendorId, productId);
}

int ModeratorCredentialsUI::findCredentialRow(int excludedRow, int column, const QString &value) const
{
    return ::findCredentialRow(ui->tableWidget, excludedRow, column, value);
}

// Files.

bool ModeratorCredentialsUI::exportToFile()
{
    const bool rfid = _mode == kModeRfidLogin;
    const QString path = prompter()->saveFileName(this, rfid ? message(256) : tr("Save Moderator Settings"),
                                                  documentsFolder(), rfid ? message(297) : message(58));
    // A cancelled dialog returns false just like a failed write, but without a warning. Callers
    // can tell only that no file was written.
    if (path.isEmpty())
        return false;
    const QString text = buildCredentialsText();
    if (!writeWholeFile(path, text.toUtf8())) {
        if (rfid)
            warnLater(message(290), message(311));
        else
            prompter()->warning(this, tr("Write File"), message(62).arg(path));
        return false;
    }
    showStatusMessage(rfid ? message(258) : tr("Moderator settings are saved successfully."), false, kStatusTicks);
    // The exported text becomes the new baseline, so doSave sees no change until the next edit.
    // RFID mode compares with its registers instead and needs no baseline.
    if (!rfid)
        _registeredText = text;
    return true;
}

void ModeratorCredentialsUI::on_btnSave_clicked()
{
    // The reader register is rewritten only after a successful export, so cancelling the file
    // dialog leaves it as it was. The tag register is not part of this step.
    if (exportToFile() && _mode == kModeRfidLogin)
        saveTableToRegister(ui->tbRfidReader, TableTypeReader);
}

void ModeratorCredentialsUI::on_btnOpen_clicked()
{
    // An import replaces the moderator table, so unsaved changes are offered for saving first. The
    // import goes on whatever the answer is. RFID imports merge into the tables and need no such
    // question.
    if (_mode == kModeModerators)
        doSave();
    importFile();
}

void ModeratorCredentialsUI::importFile()
{
    const bool rfid = _mode == kModeRfidLogin;
    const QString path = prompter()->openFileName(this, rfid ? message(59) : message(57), documentsFolder(),
                                                  rfid ? message(297) : message(58));
    if (path.isEmpty())
        return;
    QString text;
    if (!readImportFile(path, &text)) {
        prompter()->warning(this, message(60), message(62).arg(path));
        return;
    }
    // A file without a single record changes nothing.
    const ParsedCredentials parsed = parseCredentialLines(text, _mode);
    // Has to come before the tables are touched, because parseCredentialsText empties the
    // moderator table as soon as the text has a line, even an unreadable one.
    if (parsed.validCount() == 0) {
        showStatusMessage(rfid ? message(305) : message(257), true, kStatusTicks);
        return;
    }
    const QString unreadable =
        parsed.unreadable > 0 ? QLatin1Char(' ') + tr("%1 line(s) could not be read.").arg(parsed.unreadable) : QString();
    if (!rfid) {
        parseCredentialsText(text, false);
        // The baseline is rebuilt from the table and not taken from the file, because doSave
        // compares with that same form. File text with unreadable lines could otherwise look like
        // a change at once.
        _registeredText = buildCredentialsText();
        showStatusMessage(tr("Moderator settings are opened successfully.") + unreadable, !unreadable.isEmpty(),
                          kStatusTicks);
        return;
    }
    ImportCounts counts;
    // The merge changes only the tables and the reader button. The registers are not written here;
    // doSave finds the difference and writes it.
    parseCredentialsText(text, true, &counts);
    qDebug() << "ModeratorCredentialsUI::on_btnOpen_clicked readers" << counts.readersAdded << counts.readersSkipped
             << "tags" << counts.tagsAdded << counts.tagsSkipped << "unreadable" << counts.linesUnreadable;
    // The status line names one number only: with three records added and two skipped it reports
    // 3, and the skipped ones appear just in the debug output. When nothing was added it reports
    // the skipped count, in the error colour.
    const int added = counts.readersAdded + counts.tagsAdded;
    const int skipped = counts.readersSkipped + counts.tagsSkipped;
    if (added > 0)
        showStatusMessage(message(303).arg(added) + unreadable, !unreadable.isEmpty(), kStatusTicks);
    else if (skipped > 0)
        showStatusMessage(message(304).arg(skipped) + unreadable, true, kStatusTicks);
    else
        showStatusMessage(message(305) + unreadable, true, kStatusTicks);
}

bool ModeratorCredentialsUI::writeRegisters()
{
    // Both results are stored before they are combined. Writing the calls directly around && would
    // skip the tag register whenever the reader register failed.
    const bool readers = saveTableToRegister(ui->tbRfidReader, TableTypeReader);
    const bool tags = saveTableToRegister(ui->tableWidget, TableTypeRfidSerial);
    return readers && tags;
}

// Status line, table state and buttons.

void ModeratorCredentialsUI::showStatusMessage(const QString &text, bool isError, int ticks)
{
    // In RFID mode a positive count is halved, so 10 is stored as 5, while -1 is stored unchanged.
    ui->lbStatusMsg->setStyleSheet(isError ? kErrorStyle : kNormalStyle);
    ui->lbStatusMsg->setText(text);
    // The RFID poll ticks half as often; a line given no count stays in either mode.
    _statusCountdown = _mode == kModeRfidLogin && ticks > 0 ? ticks / 2 : ticks;
}


// Rechecks all rows, recolours them, rewrites the total and stores the number of bad rows in
// _invalidRows, which other methods read afterwards. Returns true only with at least one valid row
// and no invalid one, so a table of blank rows gives false.
bool ModeratorCredentialsUI::refreshTableState(int *validOut, int *invalidOut)
{
    QTableWidget *table = ui->tableWidget;
    const bool disabled = !table->isEnabled();
    // A disabled table uses the same grey for both colours, so invalid cells do not stand out
    // while editing is locked.
    const QColor normal = disabled ? QColor(239, 235, 231) : QColor(Qt::white);
    const QColor error = disabled ? QColor(239, 235, 231) : QColor(QStringLiteral("#FFDDFF"));
    const bool rfid = _mode == kModeRfidLogin;
    int valid = 0;
    int invalid = 0;
    int visible = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString c0 = tableCellText(table, row, 0).trimmed();
        const QString c1 = tableCellText(table, row, 1).trimmed();
        bool error0 = false;
        bool error1 = false;
        bool isValid = false;
        // RFID rows need column 0: "123" alone is valid, a second column without a tag is an
        // error. Moderator rows need column 1: a name without a password is an error, a password
        // without a name is valid. A blank row is neither in both modes.
        if (rfid) {
            error0 = c0.isEmpty() && !c1.isEmpty();
            isValid = !c0.isEmpty();
        } else {
            error1 = c1.isEmpty() && !c0.isEmpty();
            isValid = !c1.isEmpty();
        }
        invalid += (error0 || error1) ? 1 : 0;
        if (isValid) {
            ++valid;
            visible += table->isRowHidden(row) ? 0 : 1;
        }
        // slot_rowDisplayContextChanged calls this method again, so a pass over unchanged rows
        // must not change any item, or the two could keep setting each other off.
        setBackgroundIfChanged(table, row, 0, error0 ? error : normal);
        setBackgroundIfChanged(table, row, 1, error1 ? error : normal);
    }
    const QString total = message(173);
    // With a filter text the label shows visible and valid rows, for example 5/12. Rows the filter
    // hides still count as valid or invalid, so filtering cannot enable a button that a bad hidden
    // row holds back.
    if (!ui->leFilter->text().trimmed().isEmpty())
        ui->lbTotalMsg->setText(total + QStringLiteral(": %1/%2").arg(visible).arg(valid));
    else
        ui->lbTotalMsg->setText(total + QStringLiteral(": %1").arg(valid));
    _invalidRows = invalid;
    if (validOut)
        *validOut = valid;
    if (invalidOut)
        *invalidOut = invalid;
    return invalid == 0 && valid > 0;
}

void ModeratorCredentialsUI::updateButtons()
{
    const bool tablePage = ui->stkContent->currentIndex() == 1;
    // A page for one device whose device has left offers nothing that sends.
    const bool hasTarget = _severalDevices || _device;
    if (refreshTableState()) {
        ui->btnSave->setEnabled(true);
        // Uploading to a single device needs it online, while btnOk below needs only that the
        // device is still there. For a group neither is checked.
        ui->btnUpload->setEnabled(_severalDevices || (_device && _device->isOnline()));
        if (tablePage)
            ui->btnOk->setEnabled(hasTarget);
        return;
    }
    ui->btnSave->setEnabled(false);
    ui->btnUpload->setEnabled(false);
    if (tablePage)
        ui->btnOk->setEnabled(false);
}

void ModeratorCredentialsUI::setEditingLocked(bool locked)
{
    if (_mode == kModeRfidLogin)
        ui->btnOk->setEnabled(!locked);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->tableWidget, ui->btnOpen, ui->btnRfidActions,
                                                            ui->btnRfidReadersActions, ui->wgFilter})
        widget->setEnabled(!locked);
    // Unlocking restores only what updateButtons governs. The load and remove buttons stay off
    // until other code enables them, such as setDeviceActionsEnabled.
    if (!locked) {
        updateButtons();
        return;
    }
    for (QPushButton *button : {ui->btnUpload, ui->btnLoadFromDevice, ui->btnRemoveFromDevice})
        button->setEnabled(false);
    // Runs after the table was disabled above, so the rows take on the grey of the locked state.
    refreshTableState();
}

void ModeratorCredentialsUI::setDeviceActionsEnabled(bool on)
{
    ui->btnLoadFromDevice->setEnabled(on);
    ui->btnRemoveFromDevice->setEnabled(on);
    ui->btnRfidActions->refreshMenu();
}

// The menu takes its state from the toolbar buttons. In RFID mode the toolbar is hidden, but the
// enabled flags of its buttons still decide which entries can be chosen, so they have to be kept
// up to date there too. An unknown id is disabled.
bool ModeratorCredentialsUI::isCredentialsActionEnabled(int id) const
{
    switch (id) {
    case RfidCredentialsActionsMenu::e_Import:
        return true;
    case RfidCredentialsActionsMenu::e_LoadFromDevice:
        return ui->btnLoadFromDevice->isEnabled();
    case RfidCredentialsActionsMenu::e_Export:
    case RfidCredentialsActionsMenu::e_RemoveList:
        return ui->btnSave->isEnabled();
    case RfidCredentialsActionsMenu::e_ClearDevice:
        return ui->btnRemoveFromDevice->isEnabled();
    default:
        return false;
    }
}

bool ModeratorCredentialsUI::isCredentialsActionVisible(int id) const
{
    return id != RfidCredentialsActionsMenu::e_LoadFromDevice || !_severalDevices;
}

// The predicates are plain function pointers with a void pointer as context, so this static
// function casts it back. The constructor passes the page itself, and nothing else may be passed.
bool ModeratorCredentialsUI::enabledEntry(void *context, int id)
{
    return static_cast<ModeratorCredentialsUI *>(context)->isCredentialsActionEnabled(id);
}

bool ModeratorCredentialsUI::visibleEntry(void *context, int id)
{
    return static_cast<ModeratorCredentialsUI *>(context)->isCredentialsActionVisible(id);
}

void ModeratorCredentialsUI::showTablePage()
{
    if (_mode == kModeRfidLogin)
        setReaderHook(false);
    startPolling();
    ui->lbStatusMsg->show();
    ui->frmBase->setFixedHeight(480);
    ui->stkContent->setCurrentIndex(1);
    if (_mode == kModeRfidLogin) {
        ui->btnOk->setText(message(310));
        ui->btnOk->setIcon(QIcon(QStringLiteral(":/icons/icons/upload_default.png")));
        ui->btnOk->show();
        // Looks only at the connection. When openPage calls this method, the updateButtons call
        // that follows adds the check of the rows and may switch the button off again.
        ui->btnOk->setEnabled(!_device || _device->isOnline());
        ui->btnCancel->hide();
    } else {
        ui->btnOk->hide();
        ui->btnCancel->show();
    }
}

// Editing.

int ModeratorCredentialsUI::editorColumn() const
{
    // Both editors share the same slots and are told apart by sender(), which is set only while a
    // slot runs for a signal. Called from a queued step, this would give -1.
    if (sender() == _nameEditor)
        return 0;
    if (sender() == _passwordEditor)
        return 1;
    return -1;
}

// The pair (-1, -1) means no cell; enterReleased, slot_editNext and slot_editCurrent then do
// nothing.
void ModeratorCredentialsUI::setCurrentCell(int row, int column)
{
    _currentRow = row;
    _currentColumn = column;
}

void ModeratorCredentialsUI::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = ui->tableWidget->item(row, column))
        item->setText(text);
    else
        ui->tableWidget->setItem(row, column, new QTableWidgetItem(text));
}

// Returns 0 for a text that may be stored and kUnsendableText otherwise, the code slot_editError
// uses to choose its message: "ab" gives 0, "a,b" gives 2. The context and the row are not used.
int ModeratorCredentialsUI::refuseUnsendable(void *, int, const QString &text)
{
    // The list text has no escaping: a comma or a line break would split the record.
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return kUnsendableText;
    }
    return 0;
}

void ModeratorCredentialsUI::slot_beforeEdit(int row, const QString &)
{
    qDebug() << "ModeratorCredentialsUI::slot_beforeEdit" << row;
    setCurrentCell(row, editorColumn());
}

void ModeratorCredentialsUI::cellPressed(int row, int column)
{
    setCurrentCell(row, column);
}

void ModeratorCredentialsUI::slot_editError(int row, const QString &, int error)
{
    qDebug() << "slot_editError" << "idx : " << row << " error : " << error;
    const int column = editorColumn();
    if (error == kUnsendableText) {
        showStatusMessage(tr("Commas and line breaks cannot be stored in the list."), true, kStatusTicks);
    } else {
        prompter()->warning(this, kTitle, tr("Password should have 4 ~ 24 characters or digits."));
    }
    // Set after the box has closed, so the refused cell is the current one whatever was pressed or
    // edited while the box was open.
    setCurrentCell(row, column);
}

// Handles a finished edit in this order: refuse a duplicate tag, report a half-filled row, refresh
// the buttons, then save the registers in RFID mode.
void ModeratorCredentialsUI::slot_afterEdit(int row, const QString &text)
{
    qDebug() << "ModeratorCredentialsUI::slot_afterEdit" << row;
    const int column = editorColumn();
    QTableWidget *table = ui->tableWidget;
    if (!text.isEmpty()) {
        if (_mode == kModeRfidLogin && _currentColumn == 0 && findCredentialRow(row, _currentColumn, text.trimmed()) >= 0) {
            showStatusMessage(message(292), true, kStatusTicks);
            // With tag 100 in row 0 and 100 entered again in row 3, the cell in row 3 is emptied
            // and opened again. The search leaves out the edited row, so a tag does not count as a
            // duplicate of itself.
            setCellText(row, column, QString());
            // The Enter that committed the tag may already have asked for the next row; the
            // duplicate's own cell wins.
            _reopenPending = true;
            QTimer::singleShot(0, this, &ModeratorCredentialsUI::slot_editCurrent);
            updateButtons();
            return;
        }
        showStatusMessage(QString(), false, -1);
    }
    const QString c0 = tableCellText(table, row, 0);
    const QString c1 = tableCellText(table, row, 1);
    if (_mode == kModeModerators && !c0.isEmpty() && c1.isEmpty())
        showStatusMessage(message(74), true, kStatusTicks);
    else if (_mode == kModeRfidLogin && !c1.isEmpty() && c0.isEmpty())
        showStatusMessage(message(315), true, kStatusTicks);
    // Has to come before the test below, because the refresh inside it sets _invalidRows. One
    // half-filled row anywhere in the table therefore holds back the saving of both registers.
    updateButtons();
    if (_mode == kModeRfidLogin && _invalidRows == 0)
        writeRegisters();
}

void ModeratorCredentialsUI::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "ModeratorCredentialsUI::keyPressEvent" << event->key();
    // Accepting the press keeps it from passing on to parent widgets. The page acts on the release
    // instead.
    event->accept();
}

void ModeratorCredentialsUI::keyReleaseEvent(QKeyEvent *event)
{
    qDebug() << "ModeratorCredentialsUI::keyReleaseEvent" << event->key();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        enterReleased();
}

// Queues at most one move to the next row. A submit from the editor and a key release can both
// arrive for the same Enter before the queued step runs, and _editNextPending drops the second.
void ModeratorCredentialsUI::enterReleased()
{
    // A refused duplicate tag reopens its own cell instead.
    if (_currentRow < 0 || _currentColumn < 0 || _editNextPending || _reopenPending)
        return;
    const QString text = tableCellText(ui->tableWidget, _currentRow, _currentColumn).trimmed();
    // A duplicate tag stays in its cell, so a reader typing tags does not run past it.
    if (!text.isEmpty() && _mode == kModeRfidLogin && _currentColumn == 0
        && findCredentialRow(_currentRow, 0, text) >= 0)
        return;
    _editNextPending = true;
    // Queued, because this may run inside the closeEditor signal, while the old editor is still
    // closing.
    QTimer::singleShot(0, this, &ModeratorCredentialsUI::slot_editNext);
}

void ModeratorCredentialsUI::slot_editNext()
{
    qDebug() << "ModeratorCredentialsUI::slot_editNext" << _currentRow;
    _editNextPending = false;
    // Returns without clearing the current cell, because the pending slot_editCurrent still needs
    // it to find the cell to reopen.
    if (_reopenPending)
        return;
    const int row = _currentRow;
    const int column = _currentColumn;
    setCurrentCell(-1, -1);
    if (row < 0 || column < 0)
        return;
    MyTableWidget *table = ui->tableWidget;
    const int next = row + 1;
    // Enter on the last row adds a blank one: with three rows, Enter in row 2 creates row 3 and
    // edits it. The column stays the same, so tags can be entered one below the other.
    if (next == table->rowCount()) {
        table->insertRow(next);
        table->setItem(next, 0, new QTableWidgetItem);
        table->setItem(next, 1, new QTableWidgetItem);
    }
    // Rows can disappear between the Enter and this queued step. With row 5 remembered and two
    // rows left, next is 6 and there is nothing to edit.
    if (next >= table->rowCount())
        return;
    const QModelIndex index = table->model()->index(next, column);
    openEditor(index);
    table->scrollTo(index);
    placeRowControlLater();
}

void ModeratorCredentialsUI::slot_editCurrent()
{
    qDebug() << "ModeratorCredentialsUI::slot_editCurrent" << _currentRow;
    _reopenPending = false;
    const int row = _currentRow;
    const int column = _currentColumn;
    setCurrentCell(-1, -1);
    // The row may have been removed since the reopening was queued, so it is checked against the
    // present row count.
    if (row < 0 || column < 0 || row >= ui->tableWidget->rowCount())
        return;
    openEditor(ui->tableWidget->model()->index(row, column));
}

void ModeratorCredentialsUI::openEditor(const QModelIndex &index)
{
    MyTableWidget *table = ui->tableWidget;
    // Making a cell current opens its editor already when the table edits on a current change.
    const bool opensWhenCurrent = table->editTriggers().testFlag(QAbstractItemView::CurrentChanged);
    // Read before setCurrentIndex, which would make the answer true every time. A cell that is
    // already current causes no current change, so its editor has to be opened by edit().
    const bool wasCurrent = table->currentIndex() == index;
    table->setCurrentIndex(index);
    if (!opensWhenCurrent || wasCurrent)
        table->edit(index);
}

void ModeratorCredentialsUI::slot_rowCtlOperations(IrButtonType type, Qt::Orientation orientation, int index)
{
    if (orientation != Qt::Vertical)
        return;
    QTableWidget *table = ui->tableWidget;
    // A new row gets both items so that its cells exist. Being blank it is neither valid nor
    // invalid, so the buttons and registers need no update, unlike after a removal.
    if (type == IrInsert && index >= 0 && index < table->rowCount()) {
        for (int column = 0; column < 2; ++column) {
            if (!table->item(index, column))
                table->setItem(index, column, new QTableWidgetItem);
        }
    } else if (type == IrRemove) {
        // Refreshes _invalidRows for the remaining rows before the test below. Removing the only
        // bad row can thus be what lets the registers be written again.
        updateButtons();
        if (_mode == kModeRfidLogin && _invalidRows == 0)
            writeRegisters();
    }
    placeRowControlLater();
}

void ModeratorCredentialsUI::placeRowControlLater()
{
    // Runs from the event loop, after the handler that changed the rows has returned. With the
    // panel as the context object the call is dropped if the panel is destroyed first.
    QTimer::singleShot(kRowControlDelayMs, _rowControl, &InsertRemovePanel::refresh);
}

// Filter.

void ModeratorCredentialsUI::on_leFilter_textChanged(const QString &text)
{
    // The remembered cell may be hidden by the new filter, so it is forgotten and a later Enter
    // does not move on from a row the user cannot see.
    setCurrentCell(-1, -1);
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        ui->tableWidget->setItemDisplayFilter(new __ModeratorCredentialsUI::_ItemDisplayFilter(trimmed));
        QTimer::singleShot(0, this, &ModeratorCredentialsUI::focusFilter);
    } else if (_filterHovered) {
        // While the mouse is over the filter box, emptying the text removes only the filter and
        // the field stays open for typing. Otherwise clearFilter hides the field as well.
        ui->tableWidget->setItemDisplayFilter(nullptr);
    } else {
        clearFilter();
    }
}

// Entering the box opens the field, and leaving it closes the field only when it holds no text, so
// an active filter stays visible. The event is passed on to the base class and not consumed.
bool ModeratorCredentialsUI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->wgFilter) {
        if (event->type() == QEvent::Enter) {
            _filterHovered = true;
            focusFilter();
        } else if (event->type() == QEvent::Leave) {
            _filterHovered = false;
            if (ui->leFilter->text().trimmed().isEmpty())
                clearFilter();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ModeratorCredentialsUI::focusFilter()
{
    ui->wgFilter->setStyleSheet(QStringLiteral(
        "QWidget#wgFilter{background-color:white;border: 1px solid;border-color: rgb(100,100,100);}"));
    ui->leFilter->show();
    ui->leFilter->setFocus();
}

void ModeratorCredentialsUI::clearFilter()
{
    {
        // Without the blocker, clear() would emit textChanged, and on_leFilter_textChanged would
        // call this method again.
        const QSignalBlocker blocker(ui->leFilter);
        ui->leFilter->clear();
    }
    ui->tableWidget->setItemDisplayFilter(nullptr);
    ui->leFilter->hide();
    ui->wgFilter->setStyleSheet(QString());
}

void ModeratorCredentialsUI::slot_rowDisplayContextChanged()
{
    // The visible count in the total depends on which rows are hidden, so it is counted again when
    // that changes.
    refreshTableState();
    placeRowControlLater();
}

// Unsaved changes, questions and closing.

void ModeratorCredentialsUI::doSave()
{
    // Moderator mode asks before saving to a file the user picks; RFID mode writes its registers
    // without asking. The method returns nothing, so callers go on even if the user declines or a
    // write fails.
    if (_mode == kModeModerators) {
        if (buildCredentialsText() == _registeredText)
            return;
        // Brings up the table first, so the user sees the list the question is about.
        showTablePage();
        if (askYesNo(kTitle, tr("Do you want to save the changes?")) == QMessageBox::Yes)
            exportToFile();
        return;
    }
    int bits = 0;
    QList<QStringList> readers;
    // The registers are read again from disk, so the comparison is with what is really stored.
    // Column 3 of a reader counts here too, although it does not identify the reader.
    for (const RfidReaderRecord &reader : loadReaderRegister())
        readers.append(reader);
    if (tableDiffers(ui->tbRfidReader, readers, 4)) {
        qDebug() << "ModeratorCredentialsUI::doSave checkIfSave _checkTableDiffFromRegister TableTypeReader";
        bits |= TableTypeReader;
    }
    if (tableDiffers(ui->tableWidget, asRows(loadRfidSerialRegister()), 2)) {
        qDebug() << "ModeratorCredentialsUI::doSave checkIfSave _checkTableDiffFromRegister TableTypeRfidSerial";
        bits |= TableTypeRfidSerial;
    }
    qDebug() << "ModeratorCredentialsUI::doSave checkIfSave" << bits;
    // The bits only tell whether anything differs and go to the debug output. Even if one list
    // differs, writeRegisters below saves both.
    if (bits == 0)
        return;
    showTablePage();
    int invalid = 0;
    refreshTableState(nullptr, &invalid);
    // With a half-filled row nothing is written here, and both registers keep their last saved
    // content.
    if (invalid == 0)
        writeRegisters();
}

// Any answer that question() does not report as true counts as No.
QMessageBox::StandardButton ModeratorCredentialsUI::askYesNo(const QString &title, const QString &text)
{
    return prompter()->question(CustomWindow::instance(), title, text, message(96), message(97)) ? QMessageBox::Yes
                                                                                                 : QMessageBox::No;
}

// The lambda holds its own copies of both strings, since the caller's may be gone when it runs.
// With the page as context object the warning is dropped if the page is destroyed first.
void ModeratorCredentialsUI::warnLater(const QString &title, const QString &text)
{
    // From the event loop, so that a box never opens inside the caller's own handling.
    QTimer::singleShot(0, this, [this, title, text] { prompter()->warning(CustomWindow::instance(), title, text); });
}

void ModeratorCredentialsUI::on_btnClose_clicked(bool)
{
    _state = StateIdle;
    // The device and the reader hook are let go before doSave, which may open dialogs that run
    // their own event loop.
    releaseDevice();
    setReaderHook(false);
    _devices.clear();
    doSave();
    // Has to follow doSave, because showTablePage inside it calls startPolling again.
    _pollTimer.stop();
    Q_EMIT myClose(kSender, false);
}

void ModeratorCredentialsUI::on_btnCancel_clicked()
{
    // On the detection and summary pages Back leads to the table, not out of the page.
    if (ui->stkContent->currentIndex() == 0) {
        on_btnBack_clicked(false);
        return;
    }
    on_btnClose_clicked(false);
}

// The keys have to match the texts the actions button emits, letter for letter; an unknown key is
// ignored. The branches call the slots of the toolbar buttons, so menu and toolbar behave alike.
void ModeratorCredentialsUI::slot_rfidMenuActionsItemSelected(const QString &key)
{
    if (key == QLatin1String("RfidCredentialsActionsMenu::Import")) {
        on_btnOpen_clicked();
    } else if (key == QLatin1String("RfidCredentialsActionsMenu::LoadFromDevice")) {
        on_btnLoadFromDevice_clicked();
    } else if (key == QLatin1String("RfidCredentialsActionsMenu::Export")) {
        on_btnSave_clicked();
    } else if (key == QLatin1String("RfidCredentialsActionsMenu::RemoveList")) {
        if (askYesNo(message(290), message(307)) == QMessageBox::No)
            return;
        // Empties only the tags; the readers stay. The register is saved right away, so the
        // removal does not wait for the page to close.
        setRows(ui->tableWidget, 0);
        ui->tableWidget->setCurrentIndex(QModelIndex());
        if (saveTableToRegister(ui->tableWidget, TableTypeRfidSerial))
            updateButtons();
        else
            warnLater(message(290), message(312));
    } else if (key == QLatin1String("RfidCredentialsActionsMenu::ClearDevice")) {
        on_btnRemoveFromDevice_clicked();
    }
}
