/*
 * Edits a slideshow playlist and synchronizes it to one device or a group through a process-wide
 * job queue. The table rows are the playlist while it is edited; writeIndex() and loadIndex()
 * carry them to and from index.xml in the playlist folder. An upload first writes the index and
 * cleans the folder; if media files must still be copied in, it pauses and copyFinished() resumes
 * it. Queued jobs are then followed by a one-second timer and by device replies, which both
 * refresh the status view. A non-null _device marks a one-device page; otherwise _devices holds
 * the targets. The openers choose between the editor and the status view.
 */
#include "content/slideshow.h"

#include "command/interface/interactivecmdhandler.h"
#include "command/sequence/slideshowsequentialoperation.h"
#include "command/sequence/slideshowsequncedelegate.h"
#include "core/messages.h"
#include "core/plainfilename.h"
#include "device/device.h"
#include "device/devicemanageraccess.h"
#include "device/devicevalues.h"
#include "devicemanager/deviceauthdelegate.h"
#include "devicemanager/zplivemanagerui.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "mainwindow/uihelpers.h"
#include "pages/devicemanager/devicetypeselectdialog.h"
#include "pages/devicemanager/dm.h"
#include "ui_slideshow.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/durationspinboxdelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QWheelEvent>

#include <filesystem>

Q_LOGGING_CATEGORY(lcSlideshow, "zelo.content.slideshow")

namespace {

const QString IndexFileName = QStringLiteral("index.xml");
// Where a damaged index is kept: the only copy of the playlist it held.
const QString DamagedIndexFileName = IndexFileName + QStringLiteral(".damaged");
const QString StreamTag = QStringLiteral("STREAMING");
const QString MediaTag = QStringLiteral("MEDIA");
constexpr int FullScreenCapability = 643;
// The status view refreshes once a second while uploads are active.
constexpr int StatusPeriodMs = 1000;
const QString BlueInfo = QStringLiteral("QLabel{color: blue;}");
const QString RedInfo = QStringLiteral("QLabel{color: red;}");
// Signage playlists need this firmware capability.
constexpr int SignageCapability = 663;
constexpr int FirmwareVersionField = 10;
constexpr Qt::Alignment DurationAlignment = Qt::AlignRight | Qt::AlignVCenter;

struct PreloadItem
{
    const char *src;
    bool picture;
};
// The order is part of the file format: writeIndex() and loadIndex() match entry i with check box
// i and spin box i by position. The first two have no spin box, and writeIndex() reads one for
// each entry marked as a picture, so those two must stay videos.
constexpr PreloadItem kPreload[5] = {
    {"video_1.mp4", false}, {"video_2.mp4", false}, {"slide_1.png", true}, {"slide_2.png", true}, {"slide_3.png", true}};

// For these types resetPage() hides and unchecks the preload entries except the third.
bool offersOnlyTheOverview(int deviceType)
{
    switch (deviceType) {
    case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 17:
        return true;
    default:
        return false;
    }
}

// Tells a missing attribute from an empty one: only a missing one gives the fallback. A null
// element has no attributes, so it gives the fallback too.
QString attribute(const QDomElement &e, const char *name, const QString &fallback)
{
    return e.hasAttribute(QLatin1String(name)) ? e.attribute(QLatin1String(name)) : fallback;
}

// A copy in the folder whose name is taken already gets a name of its own: "x.png" -> "x (2).png".
QString numberedName(const QString &fileName, int n)
{
    // Only the part after the last dot counts as the suffix: "a.tar.gz" with 2 gives "a.tar
    // (2).gz", and "README", which has none, gives "README (2)".
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    return suffix.isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                            : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
}

} // namespace

Slideshow *Slideshow::getInstance()
{
    // The page may be handed to a parent that deletes it; the next caller gets a new one.
    static QPointer<Slideshow> page;
    if (!page)
        page = new Slideshow;
    return page;
}

Slideshow::Slideshow(QWidget *parent)
    : Slideshow(slideshowDataPath(), parent)
{
}

Slideshow::Slideshow(const QString &playlistFolder, QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::Slideshow)
    , _refreshTimer(new QTimer(this))
    , _lastFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
    , _playlistFolder(playlistFolder)
    , _devices(new QList<Device *>)
{
    _ui->setupUi(this);
    connect(_refreshTimer, &QTimer::timeout, this, &Slideshow::slot_onTimeout);
    // Each wheel event restarts this timer, so row dragging is off until one second has passed
    // without wheel movement.
    _wheelTimer.setInterval(1000);
    connect(&_wheelTimer, &QTimer::timeout, this, &Slideshow::ResetMouseWheelFlag);

    _ui->twItems->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView {background: white;} QHeaderView::section{background-color: qlineargradient(spread:pad, x1:1, "
        "y1:0, x2:1, y2:1, stop:0 #96B5C9, stop:1 #6E8CA0);color: white;padding: 4px;border: 1px solid white;}"));
    connect(_ui->twItems, &QTableWidget::cellEntered, this, &Slideshow::cellEnteredSlot);
    // The scroll bar is watched because rows moving under a resting pointer would otherwise be
    // taken for a drag in cellEnteredSlot().
    _ui->twItems->verticalScrollBar()->installEventFilter(this);
    _ui->label_Preload->setStyleSheet(QStringLiteral("background-color: #cccccc;"));
    _ui->label_UserDefined->setStyleSheet(QStringLiteral("background-color: #cccccc;"));
    _ui->twItems->setItemDelegateForColumn(1, new NullItemDelegate(_ui->twItems));
    auto *duration = new DurationSpinBoxDelegate(_ui->twItems);
    _ui->twItems->setItemDelegateForColumn(2, duration);
    connect(duration, &DurationSpinBoxDelegate::AfterEdit, this, &Slideshow::duration_changed);
    connect(&_fileCopier, &AsyncFileCopy::progressEvent, this, &Slideshow::copyProgress);
    connect(&_fileCopier, &AsyncFileCopy::finished, this, &Slideshow::copyFinished);

    _ui->btnCancel->hide();
    // The upload waits for the copy of new media files into the folder and goes on after it.
    _startUpload = [this] { return startUpload(false); };
    // Starts with the status tables hidden, in line with an unchecked box.
    on_cbUploadingStatusGlobal_clicked(false);
    for (QTableWidget *table : {_ui->tbUploadingAllDeviceStatus, _ui->tbUploadingUnassignedDeviceStatus,
                                _ui->tbUploadingGroupStatus}) {
        for (int c = 0; c < table->columnCount(); ++c)
            table->setItemDelegateForColumn(c, new NullItemDelegate(table));
    }
    if (_playlistFolder.isEmpty()) {
        showStatusText(Messages::getInstance()->get(203), true, 0);
        // Without a folder there is no playlist to send.
        _ui->btnUpload->setEnabled(false);
    }
}

Slideshow::~Slideshow()
{
    // Must come first: it clears the reply callbacks that hold a pointer to this page, and it
    // still needs _devices.
    detachAllDevices();
    delete _typeSelectionDelegate;
    delete _devices;
    delete _ui;
}

// Decides by the text after the last dot, ignoring case, and never opens the file: "clip.MP4" is a
// video, while a name without a dot is unknown.
int Slideshow::mediaTypeOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (suffix == QLatin1String("mp4") || suffix == QLatin1String("3gp") || suffix == QLatin1String("wmv"))
        return VideoMedia;
    if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
        || suffix == QLatin1String("bmp"))
        return PictureMedia;
    return UnknownMedia;
}

// ---- Editing -------------------------------------------------------------------------------

QPixmap Slideshow::previewFor(const QString &path, int kind, bool isStreaming) const
{
    if (isStreaming)
        return QPixmap(QStringLiteral(":/icons/icons/online_streaming.png"));
    if (kind == PictureMedia) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        return QPixmap::fromImage(reader.read());
    }
    if (kind == VideoMedia)
        return QPixmap(QStringLiteral(":/icons/icons/video.png"));
    return QPixmap();
}

// Builds one row: the preview as a label widget in column 0, the name in column 1 and the duration
// in column 2. Since the preview is a widget and not an item, code that moves rows has to move it
// separately.
void Slideshow::appendRow(const QPixmap &preview, const QString &name, bool isStreaming, const QString &duration,
                          bool framed)
{
    QTableWidget *table = _ui->twItems;
    const int row = table->rowCount();
    table->insertRow(row);
    auto *label = new QLabel;
    label->setStyleSheet(QStringLiteral("QLabel { background-color : black;}"));
    label->setPixmap(preview.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (framed)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    table->setCellWidget(row, 0, label);
    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
    // The kind is kept beside the name under a role the table does not display as text. isStream()
    // reads it back, so a row is never judged to be a stream by how its name looks.
    nameItem->setData(Qt::WhatsThisRole, isStreaming ? StreamTag : MediaTag);
    table->setItem(row, 1, nameItem);
    auto *durationItem = new QTableWidgetItem(duration);
    durationItem->setTextAlignment(DurationAlignment);
    table->setItem(row, 2, durationItem);
}

namespace {

// The upload names each file in its part's header between double quotes: a name holding a quote
// or a line break cannot be sent and would fail the whole upload.
bool isSendableFileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return !name.contains(u'"') && !name.contains(u'\r') && !name.contains(u'\n');
}

} // namespace

QString Slideshow::unsendableNameText(const QString &path)
{
    return tr("%1 cannot be sent to a device: its name holds a double quote or a line break. Rename the file and "
              "add it again.")
        .arg(QFileInfo(path).fileName());
}

// A file chosen by the user enters the table with its full path. It keeps that path until the file
// has been copied into the folder, when copyProgress() replaces it with the bare name.
void Slideshow::addPlaylistRow(const QString &name, bool isStreaming)
{
    if (!isStreaming && !isSendableFileName(name)) {
        showStatusText(unsendableNameText(name), true, 0);
        return;
    }
    const int kind = mediaTypeOf(name);
    const QPixmap preview = previewFor(name, kind, isStreaming);
    if (preview.isNull())
        return;
    // Pictures start with a duration of 10, the same value loadIndex() takes when the attribute is
    // missing. Videos and streams show none.
    appendRow(preview, name, isStreaming, kind == PictureMedia ? QStringLiteral("10") : QString(), true);
    relayoutPlaylistTable();
}

// Column 0 is set after the automatic sizing, which would otherwise override it; 48 matches the
// size the previews are scaled to in appendRow().
void Slideshow::relayoutPlaylistTable()
{
    QTableWidget *table = _ui->twItems;
    table->hide();
    table->resizeColumnsToContents();
    table->setColumnWidth(0, 48);
    table->verticalHeader()->setDefaultSectionSize(48);
    table->show();
}

void Slideshow::on_btnAddFile_clicked()
{
    // _chooseFiles, when set, takes the place of the file dialog and is given the folder to start
    // in.
    const QStringList files =
        _chooseFiles ? _chooseFiles(_lastFolder)
                     : QFileDialog::getOpenFileNames(
                           this, tr("Open Files"), _lastFolder,
                           tr("Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)"));
    for (const QString &file : files) {
        addPlaylistRow(file, false);
        // Remembered for each file, also for one that was refused, so the next dialog opens where
        // the user last picked something.
        _lastFolder = QFileInfo(file).absolutePath();
    }
}

// _promptStream, when set, takes the place of the input dialog. A cancelled dialog and an empty
// text both add nothing.
void Slideshow::on_btnAddOnline_clicked()
{
    QString url;
    if (_promptStream) {
        url = _promptStream();
    } else {
        QInputDialog dialog(this, windowFlags() & ~Qt::WindowContextHelpButtonHint);
        dialog.setLabelText(tr("URL:") + QStringLiteral(" e.g \"rtsp://192.0.2.10:554/live/stream1\""));
        dialog.resize(480, dialog.height());
        if (dialog.exec() != QDialog::Accepted)
            return;
        url = dialog.textValue();
    }
    if (!url.isEmpty())
        addPlaylistRow(url, true);
}

void Slideshow::on_btnDeleteFile_clicked()
{
    QTableWidget *table = _ui->twItems;
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->removeRow(table->currentRow());
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Only an empty table disables the button here; on_twItems_itemSelectionChanged() enables it
    // again once there is a current row.
    if (table->rowCount() == 0)
        _ui->btnDeleteFile->setEnabled(false);
    relayoutPlaylistTable();
}

void Slideshow::on_twItems_itemSelectionChanged()
{
    // A drag step in cellEnteredSlot() sets this flag, and it swallows exactly one notification.
    if (_skipSelectionChange) {
        _skipSelectionChange = false;
        return;
    }
    if (_ui->twItems->currentRow() >= 0)
        _ui->btnDeleteFile->setEnabled(true);
}

void Slideshow::on_cb3_stateChanged(int state) { _ui->sb3->setEnabled(state == Qt::Checked); }
void Slideshow::on_cb4_stateChanged(int state) { _ui->sb4->setEnabled(state == Qt::Checked); }
void Slideshow::on_cb5_stateChanged(int state) { _ui->sb5->setEnabled(state == Qt::Checked); }

void Slideshow::on_cbFullScrCtl_clicked(bool)
{
    // Read when the index is written.
}

// Keeps durations to pictures: whatever was typed for another kind of row is wiped again after the
// edit.
void Slideshow::duration_changed(int row, const QString &)
{
    if (mediaTypeOf(rowName(row)) != PictureMedia) {
        if (QTableWidgetItem *item = _ui->twItems->item(row, 2))
            item->setText(QString());
    }
}

// Moves a row by dragging: the entered row changes places with its neighbour on the side of the
// current row. With row 2 current, entering row 3 swaps 3 with 2, and entering row 1 swaps 1 with
// 2. After a jump from 1 to 3 the partner is 2, so the exchanged rows are always adjacent.
void Slideshow::cellEnteredSlot(int row, int)
{
    if (_wheelScrolling)
        return;
    QTableWidget *table = _ui->twItems;
    const int current = table->currentRow();
    if (current < 0 || current == row)
        return;
    const int partner = current < row ? row - 1 : row + 1;
    _skipSelectionChange = false;
    QList<QTableWidgetItem *> rowItems;
    QList<QTableWidgetItem *> partnerItems;
    // Both rows are taken out before either is put back, because setItem() deletes the item it
    // replaces, while takeItem() hands it over.
    for (int c = 0; c < table->columnCount(); ++c) {
        rowItems << table->takeItem(row, c);
        partnerItems << table->takeItem(partner, c);
    }
    for (int c = 0; c < table->columnCount(); ++c) {
        table->setItem(partner, c, rowItems.at(c));
        table->setItem(row, c, partnerItems.at(c));
    }
    // The labels belong to the table and cannot be taken out like items, so they stay in place and
    // exchange their pixmaps.
    auto *a = qobject_cast<QLabel *>(table->cellWidget(row, 0));
    auto *b = qobject_cast<QLabel *>(table->cellWidget(partner, 0));
    if (a && b) {
        const QPixmap pa = a->pixmap();
        a->setPixmap(b->pixmap());
        b->setPixmap(pa);
    }
    _skipSelectionChange = true;
}

// Only watches: the event goes on to the base class, so scrolling works as usual.
bool Slideshow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->twItems->verticalScrollBar() && event->type() == QEvent::Wheel) {
        _wheelScrolling = true;
        _wheelTimer.start();
    }
    return QWidget::eventFilter(watched, event);
}

void Slideshow::ResetMouseWheelFlag()
{
    _wheelScrolling = false;
    _wheelTimer.stop();
}

// Switched off while files are copied, because copyProgress() finds its rows by their source name
// and the index is written from the table after each file.
void Slideshow::setEditingEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{_ui->cb1, _ui->cb2, _ui->cb3, _ui->cb4, _ui->cb5, _ui->sb3,
                                                        _ui->sb4, _ui->sb5, _ui->btnAddFile, _ui->btnAddOnline,
                                                        _ui->btnDeleteFile, _ui->twItems})
        w->setEnabled(enabled);
}

// Brings back the editor with default values and an empty table. It must run before loadIndex(),
// which appends rows and would otherwise double the playlist.
void Slideshow::resetPage(int deviceType, const QString &firmwareVersion)
{
    _ui->frame_all->show();
    _ui->frmUploadingStatus->hide();
    if (_ui->frmConfig->isHidden()) {
        _ui->frmBtnAction->show();
        _ui->frmConfig->show();
    }
    const bool overviewOnly = offersOnlyTheOverview(deviceType);
    for (auto [box, frame] : {std::pair{_ui->cb1, _ui->frmProductIntro}, std::pair{_ui->cb2, _ui->frmSetupGuide},
                              std::pair{_ui->cb4, _ui->frmUsage}, std::pair{_ui->cb5, _ui->frmJoinMetting}}) {
        box->setChecked(!overviewOnly);
        frame->setVisible(!overviewOnly);
    }
    _ui->cb3->setChecked(true);
    _ui->frmOverview->show();

    // With a version given, that one decides. Without it, as on a group page, one bound device
    // that supports the option is enough to show it, so _devices must be filled before this call.
    bool fullScreen = false;
    if (!firmwareVersion.isEmpty()) {
        fullScreen = DevOptDef::isSupportedByFirmware(deviceType, firmwareVersion, FullScreenCapability);
    } else {
        for (Device *device : std::as_const(*_devices)) {
            if (device && DevOptDef::isSupportedByFirmware(deviceType, device->getInfo(FirmwareVersionField),
                                                           FullScreenCapability)) {
                fullScreen = true;
                break;
            }
        }
    }
    _ui->wgFullScrCtl->setVisible(fullScreen);

    _ui->sb3->setValue(20);
    _ui->sb4->setValue(20);
    _ui->sb5->setValue(20);
    _ui->twItems->setRowCount(0);
    setEditingEnabled(true);
    // Has to follow setEditingEnabled(true), which enables this button too although the table is
    // empty.
    _ui->btnDeleteFile->setEnabled(false);
    _ui->btnOK->setEnabled(true);
    // Enabled without conditions; openForDevice() and openForDevices() set the final state
    // afterwards.
    _ui->btnUpload->setEnabled(true);
}

// Red stands for offline, orange for online but not awake, green for awake. For several devices
// the best state wins: one offline, one asleep and one awake give green. Without an attached
// device the lamp keeps its picture.
void Slideshow::refreshConnectionLed()
{
    const auto lamp = [this](const char *name) {
        _ui->label_connectStatus->setPixmap(QPixmap(QStringLiteral(":/icons/icons/%1").arg(QLatin1String(name))));
    };
    if (_device) {
        lamp(!_device->isOnline() ? "led_red.png" : _device->isAwake() ? "led_green.png" : "led_orange.png");
        return;
    }
    if (_attachedDevices.isEmpty())
        return;
    bool online = false;
    bool awake = false;
    for (Device *device : std::as_const(_attachedDevices)) {
        if (!device || !device->isOnline())
            continue;
        online = true;
        awake = awake || device->isAwake();
    }
    lamp(!online ? "led_red.png" : awake ? "led_green.png" : "led_orange.png");
}

void Slideshow::g_connected() { refreshConnectionLed(); }
void Slideshow::g_disconnected() { refreshConnectionLed(); }
void Slideshow::activating() { refreshConnectionLed(); }
void Slideshow::slot_onIdleModeStateChanged() { refreshConnectionLed(); }

// False for null and for a device that is already attached, so callers that add the device to a
// list on true get no duplicates.
bool Slideshow::attachDevice(Device *device)
{
    if (!device || _attachedDevices.contains(device))
        return false;
    connect(device, SIGNAL(g_connected()), this, SLOT(g_connected()));
    connect(device, SIGNAL(g_disconnected()), this, SLOT(g_disconnected()));
    connect(device, SIGNAL(s_idleModeStateChanged()), this, SLOT(slot_onIdleModeStateChanged()));
    connect(device, SIGNAL(s_PROTOCOL_END()), this, SLOT(activating()));
    // A device that leaves the manager is freed on a later pass of the event loop: the page lets
    // go of it then, so no tick, lamp or detach reaches freed memory.
    connect(device, &QObject::destroyed, this, &Slideshow::forgetDevice);
    registerReplyCallback(device);
    _attachedDevices.append(device);
    return true;
}

void Slideshow::forgetDevice(QObject *gone)
{
    // When destroyed() arrives, the Device part of the object is already gone. Only addresses are
    // compared here; no method of the device may be called, which is why detachDevice() is not
    // used.
    const auto same = [gone](const Device *device) { return static_cast<const QObject *>(device) == gone; };
    _attachedDevices.removeIf(same);
    _devices->removeIf(same);
    _groupDeviceList.removeIf(same);
    if (_device && same(_device))
        _device = nullptr;
}

void Slideshow::detachDevice(Device *device)
{
    // removeAll() returns how many entries it removed, so a device that is not attached is left
    // alone, and calling this twice does no harm.
    if (!_attachedDevices.removeAll(device) || !device)
        return;
    disconnect(device, nullptr, this, nullptr);
    // The callback holds a raw pointer to this page and must not outlive the attachment. It is
    // looked up by _handlerKind, so that value must still be the one used when attaching.
    if (const auto handler = device->commandHandler(_handlerKind))
        handler->clearReplyCallback();
}

// Replies of the device's handler reach uploadStatusCallback() on this page through the adapter.
void Slideshow::registerReplyCallback(Device *device)
{
    static constexpr int Options[] = { 63, 65 };
    if (const auto handler = device->commandHandler(_handlerKind))
        handler->setReplyCallback(
            { &CallbackAdapters::forward<&Slideshow::uploadStatusCallback>, this }, 2, Options);
}

void Slideshow::setUploadTarget(Device *device, int handlerKind)
{
    // Detaching comes before the new handler kind is stored, because detachDevice() uses the old
    // kind to find the handler whose callback it clears.
    detachAllDevices();
    _handlerKind = handlerKind;
    _groupName.clear();
    // A null device leaves the page without a target, since detachAllDevices() has just reset
    // _device.
    if (attachDevice(device))
        _device = device;
}

// Leaves _device null, which is what makes the other methods treat the page as a group page. Null
// and repeated entries of the list are dropped by attachDevice().
void Slideshow::setUploadTargets(const QList<Device *> &devices, const QString &groupName, int handlerKind)
{
    detachAllDevices();
    _handlerKind = handlerKind;
    _groupName = groupName;
    for (Device *device : devices) {
        if (attachDevice(device))
            _devices->append(device);
    }
}

bool Slideshow::isUploading(Device *device) const
{
    const auto handler = device ? device->commandHandler(_handlerKind) : nullptr;
    return handler && handler->isSlideshowUploadRunning();
}

// A job still registered in the queue blocks a new one for the same device, also after it has
// ended. The one exception is a job with an enqueue count of 0 in the state e_Running.
bool Slideshow::hasScheduledJob(const Device *device)
{
    const QSharedPointer<SequenceDelegate> job
        = SlideshowSequentialOperation::getInstance()->sequenceDelegateOfDevice(device);
    return job && (job->enqueueCount() > 0 || job->state() != SequenceDelegate::e_Running);
}

bool Slideshow::queueJob(Device *device)
{
    const auto handler = device->commandHandler(Device::e_PreferredHandler);
    if (!handler)
        return false;
    // Registered before the job is added, so the page is already listening when the queue takes it
    // up.
    registerReplyCallback(device);
    QSharedPointer<SequenceDelegate> job(
        new SlideshowSequnceDelegate(handler, device->getInfo(Device::DeviceInfo::e_Device_ID)));
    return SlideshowSequentialOperation::getInstance()->addSequenceDelegate(job) == 0;
}

// Returns 0 when at least one job was queued, 1 when files are being copied first, and -1 when
// nothing was started. The reason for -1 is left in _uploadRefusal and may be empty. With 1 the
// upload is not lost: copyFinished() calls this method again without the index step.
int Slideshow::startUpload(bool writeIndexFirst)
{
    _uploadRefusal.clear();
    const auto refuse = [this](const QString &reason) {
        _uploadRefusal = reason;
        return -1;
    };
    // A playlist written before such names were refused may still hold one.
    for (int row = 0; row < _ui->twItems->rowCount(); ++row) {
        if (!isStream(row) && !isSendableFileName(rowName(row)))
            return refuse(unsendableNameText(rowName(row)));
    }
    const QString alreadyListed = tr("A synchronization of this device is still listed: clear the history first.");
    if (_device) {
        // Returns without a reason text, so showUploadRefusal() leaves the status line as it is.
        if (Device::requestSettingsAccess(_device, Device::e_BindToNextOperation).status != 0)
            return -1;
        // The password question runs its own event loop, in which the device may have left.
        if (!_device)
            return refuse(Messages::getInstance()->get(282));
        if (isUploading(_device) || hasScheduledJob(_device))
            return refuse(alreadyListed);
        if (writeIndexFirst) {
            // The index is written before the clean-up with the rows as they stand. If files are
            // copied, it is written again with their new names.
            writeIndex();
            if (!cleanUpFiles())
                return 1;
            // The clean-up lets the event loop run between files: the device may have left.
            if (!_device)
                return -1;
        }
        if (!queueJob(_device))
            return refuse(Messages::getInstance()->get(282));
        _refreshTimer->start(StatusPeriodMs);
        return 0;
    }
    if (_devices->isEmpty())
        return refuse(tr("None of the devices this page was opened for can take the playlist."));
    if (writeIndexFirst) {
        writeIndex();
        if (!cleanUpFiles())
            return 1;
    }
    qDebug() << "checkPasswordGroupWide" << _devices->size();
    // One question covers the whole group. It comes after the index and the clean-up here, unlike
    // on the one-device page, so refusing it leaves the updated folder in place.
    if (!promptDevicesPassword(_groupName, *_devices))
        return -1;
    // Devices that already have a job are passed over and do not stop the others: with five
    // devices of which two are listed, three are queued and the result is 0. Only when none could
    // be added is the upload refused.
    int added = 0;
    for (Device *device : std::as_const(*_devices)) {
        if (!isUploading(device) && !hasScheduledJob(device) && queueJob(device))
            ++added;
    }
    if (added == 0)
        return refuse(tr("Every device already has a synchronization listed: clear the history first."));
    _refreshTimer->start(StatusPeriodMs);
    return 0;
}

// Stays silent when no reason was recorded, so that a message already on the line is not replaced
// by an empty one.
void Slideshow::showUploadRefusal()
{
    if (!_uploadRefusal.isEmpty())
        showStatusText(_uploadRefusal, true, -1);
}

// Takes a fresh picture of the manager's devices and the queue's jobs and lets
// SlideshowUploadStatus::collect() sort them into groups. activeType receives the device type
// being worked on, and callers read 0 as no activity. The result holds raw device pointers, so it
// should not be kept across an event loop.
QList<UploadStatusGroup> Slideshow::collectUploadStatus(int *activeType) const
{
    QStringList names;
    QList<SlideshowUploadStatus::DeviceFacts> devices;
    QList<SlideshowUploadStatus::JobFacts> jobs;
    if (DeviceManagerAccess *manager = DeviceManagerAccess::instance()) {
        if (ZpLiveManagerUI *groups = manager->zpLiveManagerUI())
            names = groups->groupNames();
        const SequentialOperation *queue = SlideshowSequentialOperation::getInstance();
        // A job belongs to the device whose handler it runs on.
        QHash<const SequenceHandler *, Device *> owners;
        // The queue's own lookup walks every waiting job; once per tick a set of their keys does.
        QSet<unsigned> waitingKeys;
        for (const QSharedPointer<SequenceDelegate> &job : queue->pendingDelegates())
            waitingKeys.insert(job->keyHash());
        const QList<Device *> all = manager->deviceList();
        devices.reserve(all.size());
        for (Device *device : all) {
            SlideshowUploadStatus::DeviceFacts facts;
            facts.device = device;
            facts.type
                = DevDef::deviceTypeFromModelName(device->getInfo(Device::DeviceInfo::e_Device_FirmwareName));
            const QString groupText = device->getInfo(Device::DeviceInfo::e_Device_Group);
            if (!groupText.isEmpty())
                facts.groups = DeviceValues::splitGroupList(groupText);
            // Empty names are dropped, so they do not count as membership in a group.
            facts.groups.removeAll(QString());
            facts.uploading = isUploading(device);
            // Uploading and pending exclude each other: a device that is uploading is not looked
            // up among the waiting jobs.
            facts.pending = !facts.uploading
                && waitingKeys.contains(
                    _SequenceDelegate::hashOf(device->getInfo(Device::DeviceInfo::e_Device_ID)));
            devices.append(facts);
            if (const auto handler = device->commandHandler(Device::e_PreferredHandler))
                owners.insert(static_cast<const SequenceHandler *>(handler.data()), device);
        }
        const QList<QSharedPointer<SequenceDelegate>> registered = queue->sequenceDelegates();
        for (const QSharedPointer<SequenceDelegate> &job : registered) {
            // A job whose handler belongs to no device of the manager is left out, because there
            // is no device to show it for.
            if (Device *owner = owners.value(job->handler().data()))
                jobs.append({ owner, job->enqueueCount(), job->state(), job->progress() });
        }
    }
    return SlideshowUploadStatus::collect(names, devices, jobs, activeType);
}

void Slideshow::uploadStatusCallback(
    const QString &text, bool error, int status, int cmd, int, const QByteArray *)
{
    // Replies to other commands that arrive through the same callback are ignored.
    if (cmd != 63)
        return;
    showStatusText(text, error, status);
    const Messages *messages = Messages::getInstance();
    // Waiting and cancel notices come often and change no job: no refresh for them.
    if (text == messages->get(51) || text == messages->get(50) + QStringLiteral(" ...")
        || text == messages->get(47))
        return;
    // Refreshes at once instead of waiting for the next tick, so a finished or failed device shows
    // without delay.
    slot_onTimeout();
}

void Slideshow::detachAllDevices()
{
    // A copy is walked because detachDevice() removes entries from _attachedDevices during the
    // loop.
    const QList<Device *> attached = _attachedDevices;
    for (Device *device : attached)
        detachDevice(device);
    _device = nullptr;
    _devices->clear();
    _groupDeviceList.clear();
}

// The page owns the delegate and deletes the previous one. Passing the current one again must not
// delete it, hence the early return.
void Slideshow::setMultiTypeSelectionDelegate(MultiTypeSelectionDelegate *delegate)
{
    if (delegate == _typeSelectionDelegate)
        return;
    delete _typeSelectionDelegate;
    _typeSelectionDelegate = delegate;
}

// Closing while files are copied or cleaned up is refused, because that work still uses the page's
// rows and targets. The queue is not touched: jobs that were added stay there and only stop
// reporting to this page.
void Slideshow::on_btnOK_clicked()
{
    if (_fileCopier.isRunning() || _cleaningUp)
        return;
    detachAllDevices();
    _groupName.clear();
    _refreshTimer->stop();
    emit myClose(QStringLiteral("Slideshow"), true);
}

// Shows a line and derives the state of the upload button from the status: 1 and 100 disable it,
// any other value enables it. Callers that need it disabled for another reason must do so after
// this call.
void Slideshow::showStatusText(const QString &text, bool error, int status)
{
    // An empty report while media files are copied would wipe the copy's progress line.
    if (text.isEmpty() && _fileCopier.isRunning())
        return;
    // The queue re-announces waiting jobs every few seconds; on a group page that notice would
    // hide the running device's progress.
    if (!_device && text == Messages::getInstance()->get(51)) {
        for (Device *device : std::as_const(*_devices)) {
            if (isUploading(device))
                return;
        }
    }
    // The colour is remembered for the whole process, so the many reports of a running upload
    // only restyle the line when they turn from progress to error or back.
    static bool coloured = false;
    static bool lastError = false;
    if (!coloured || error != lastError) {
        _ui->labelInfo->setStyleSheet(error ? RedInfo : BlueInfo);
        coloured = true;
        lastError = error;
    }
    _ui->labelInfo->setText(text);
    // 1 and 100 mark an upload or a copy under way.
    _ui->btnUpload->setEnabled(status != 1 && status != 100);
}

// The tables are shown or hidden with the box. What happens to the totals frame depends on whether
// _devices has entries, so it matters that the targets are set before the box is used.
void Slideshow::on_cbUploadingStatusGlobal_clicked(bool checked)
{
    // The global status is the tables of every device and group; a one-device page has no group
    // totals to show beside them.
    if (_devices->isEmpty()) {
        if (checked && _device)
            _ui->frmUploadingStatusMulti->hide();
    } else if (checked) {
        _ui->frmUploadingStatusMulti->show();
    }
    _ui->twUploadingStatus->setVisible(checked);
}

// One step of the status view, run by the timer, by device replies and by a change of tab. It
// collects the state, redraws, sets the buttons and stops the timer once nothing is active.
void Slideshow::slot_onTimeout()
{
    int active = 0;
    const QList<UploadStatusGroup> groups = collectUploadStatus(&active);
    // The type is kept when activity ends, so the last step can still draw the results of the type
    // that was just uploaded.
    if (active != 0)
        _lastDeviceType = active;
    refreshUploadingStatusUI(groups, _lastDeviceType);
    if (_device)
        updateScheduleButtons(_lastDeviceType);
    else if (!_devices->isEmpty())
        updateGroupScheduleButtons(mergedGroup(groups), _lastDeviceType);
    if (active == 0) {
        _refreshTimer->stop();
        // Must come after the refresh above, which hides this frame when it opens the status view
        // for the first time.
        showResetHistory(true);
    }
}

namespace {

int deviceTypeOf(const Device *device)
{
    return DevDef::deviceTypeFromModelName(device->getInfo(Device::DeviceInfo::e_Device_FirmwareName));
}

QString msg(int id)
{
    return Messages::getInstance()->get(id);
}

} // namespace

UploadStatusGroup Slideshow::mergedGroup(const QList<UploadStatusGroup> &groups, const QList<Device *> &devices) const
{
    UploadStatusGroup merged = SlideshowUploadStatus::merge(groups, _groupName);
    // A name that matches no group does not come back from merge(). The last group, the one over
    // all devices, is then cut down to the devices handed in and given the page's name.
    if (merged.name != _groupName && !groups.isEmpty())
        merged = SlideshowUploadStatus::subset(groups.constLast(), devices, _groupName);
    return merged;
}

void Slideshow::showTypeMissing(int type)
{
    _ui->labelInfo->setStyleSheet(RedInfo);
    _ui->labelInfo->setText(QStringLiteral("None of ") + DeviceValues::modelDisplayName(type, QString())
        + QStringLiteral(" Devices can be found."));
}

// Opens the page in one of three forms: the live status while uploads are active, the results
// while ended jobs are still listed, and otherwise the editor. Returns -1 without changing the
// page when the device is null or not ready, and 0 in the other cases.
int Slideshow::openForDevice(Device *device, int handlerKind)
{
    if (!device)
        return -1;
    if (DM *dm = DM::existingInstance(); dm && !dm->checkDeviceReady(device, true))
        return -1;
    const QString title = msg(272) + QStringLiteral(" - ") + device->getInfo(Device::DeviceInfo::e_Device_ID)
        + QStringLiteral(" (") + device->getInfo(Device::DeviceInfo::e_Device_IP) + QLatin1Char(')');
    _ui->frmUploadingStatus->hide();
    _ui->frmConfig->hide();
    _ui->frmUploadingStatusMulti->hide();
    _ui->labelInfo->setStyleSheet(BlueInfo);
    _ui->labelInfo->clear();
    _ui->label_connectStatus->show();
    // Needed before the status is drawn, since the refresh and the buttons below look at _device.
    setUploadTarget(device, handlerKind);
    refreshConnectionLed();

    int active = 0;
    const QList<UploadStatusGroup> groups = collectUploadStatus(&active);
    const int type = deviceTypeOf(device);
    _ui->label_Title->setText(title);
    if (active != 0) {
        // A device without a group is listed on the second tab, the others on the first.
        _ui->twUploadingStatus->setCurrentIndex(
            device->getInfo(Device::DeviceInfo::e_Device_Group).isEmpty() ? 1 : 0);
        _lastDeviceType = active;
        _refreshTimer->start(StatusPeriodMs);
        refreshUploadingStatusUI(groups, active);
        updateScheduleButtons(active);
        // The status shown belongs to the active type. When this device has another type, the line
        // says that no such device is on the page.
        if (type != active)
            showTypeMissing(active);
        return 0;
    }
    // The last group covers all devices, so results of any device keep the editor closed until the
    // history is cleared.
    if (groups.constLast().history.hasEnded()) {
        refreshUploadingStatusUI(groups, _lastDeviceType);
        updateScheduleButtons(_lastDeviceType);
        showResetHistory(true);
        return 0;
    }
    // This order is needed: the reset empties the table and sets defaults, and loadIndex() then
    // fills in what is stored.
    resetPage(type, device->getInfo(Device::DeviceInfo::e_Device_QdvVersion));
    loadIndex();
    const bool busy = isUploading(device)
        || SlideshowSequentialOperation::getInstance()->isPending(
            device->getInfo(Device::DeviceInfo::e_Device_ID))
        || _fileCopier.isRunning();
    // While something runs, its message must stay on the line, so the line is cleared only on an
    // idle page.
    if (!busy)
        showStatusText(QString(), false, -1);
    // Set after showStatusText(), which has enabled the button without looking at the folder.
    _ui->btnUpload->setEnabled(!busy && !_playlistFolder.isEmpty());
    return 0;
}

// The group counterpart of openForDevice(), with the same three forms. A page works on a single
// device type: the active one, the one last shown, or the one chosen here, and only devices of
// that type become targets.
int Slideshow::openForDevices(const QList<Device *> &devices, const QString &groupName, int handlerKind)
{
    _ui->label_Title->setText(msg(272) + QStringLiteral(" - ") + groupName);
    _ui->labelInfo->setStyleSheet(BlueInfo);
    _ui->labelInfo->clear();
    _ui->twUploadingStatus->setCurrentIndex(2);
    detachAllDevices();
    _handlerKind = handlerKind;
    _groupName = groupName;
    _ui->frmUploadingStatus->hide();
    _ui->frmConfig->hide();
    _ui->frmUploadingStatusMulti->show();
    _ui->label_connectStatus->setPixmap(QPixmap(QStringLiteral(":/icons/icons/led_green.png")));
    _ui->label_connectStatus->hide();

    int active = 0;
    QList<UploadStatusGroup> groups = collectUploadStatus(&active);
    // A title such as "All Devices" names no group: then the devices handed over are the group.
    UploadStatusGroup merged = mergedGroup(groups, devices);
    const auto bindType = [this, &merged](int type) {
        for (Device *device : merged.ofType(type).all) {
            if (attachDevice(device))
                _devices->append(device);
        }
    };
    // Devices of another type than the active one are not bound. If none is left, the page still
    // shows the global status along with a message.
    if (active != 0) {
        bindType(active);
        _lastDeviceType = active;
        _refreshTimer->start(StatusPeriodMs);
        refreshUploadingStatusUI(groups, active);
        updateGroupScheduleButtons(merged, active);
        if (_devices->isEmpty())
            showTypeMissing(active);
        refreshConnectionLed();
        return 0;
    }
    if (groups.constLast().history.hasEnded()) {
        refreshUploadingStatusUI(groups, _lastDeviceType);
        updateGroupScheduleButtons(merged, _lastDeviceType);
        showResetHistory(true);
        bindType(_lastDeviceType);
        refreshConnectionLed();
        return 0;
    }

    // The type comes from the delegate if one is set, from the devices when they share one type,
    // or from the user. 0 means that nothing was chosen.
    int chosen = 0;
    if (_typeSelectionDelegate) {
        chosen = _typeSelectionDelegate->selectedDeviceType();
    } else if (merged.types.size() == 1) {
        chosen = merged.types.constFirst();
    } else if (merged.types.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Zelo Fleet Console"), msg(156));
        return -1;
    } else {
        QList<QPair<int, int>> counts;
        for (int type : merged.types) {
            // Types are tested with a fixed version text instead of the devices' own firmware, so
            // the choice depends on the type alone. Types that fail are not offered.
            if (DevOptDef::isSupportedByFirmware(type, QStringLiteral("9.9.9"), SignageCapability))
                counts.append({ type, int(merged.ofType(type).all.size()) });
        }
        if (!counts.isEmpty()) {
            // The handed devices may leave while the choice is open.
            QList<QPointer<Device>> handed(devices.cbegin(), devices.cend());
            if (_chooseType) {
                chosen = _chooseType(counts);
            } else {
                QList<DeviceTypeCount> choices;
                for (const auto &[type, count] : std::as_const(counts))
                    choices.append({ type, count });
                DeviceTypeSelectDialog dialog(this);
                dialog.setDeviceTypes(choices);
                if (dialog.exec() == QDialog::Accepted)
                    chosen = dialog.selectedType();
            }
            QList<Device *> stillThere;
            for (const QPointer<Device> &device : std::as_const(handed)) {
                if (device)
                    stillThere.append(device);
            }
            // The groups collected earlier hold raw pointers to devices that may have been freed
            // while the dialog was open. They are collected again, using only the handed devices
            // that still exist.
            groups = collectUploadStatus(&active);
            merged = mergedGroup(groups, stillThere);
        }
        if (chosen == 0) {
            // Without a type there is nothing to edit, so the page closes itself and the caller
            // gets -1.
            on_btnOK_clicked();
            return -1;
        }
    }
    // Binding comes before resetPage(), which is given no version here and asks the bound devices
    // for theirs.
    bindType(chosen);
    _lastDeviceType = chosen;
    resetPage(chosen, QString());
    loadIndex();
    if (!_fileCopier.isRunning())
        showStatusText(QString(), false, -1);
    _ui->btnUpload->setEnabled(!_fileCopier.isRunning() && !_playlistFolder.isEmpty());
    refreshConnectionLed();
    return 0;
}

void Slideshow::showResetHistory(bool show)
{
    _ui->frmUploadingResetHistory->setVisible(show);
    if (show) {
        _ui->labelInfo->setStyleSheet(BlueInfo);
        _ui->labelInfo->setText(msg(49));
    }
}

// Redraws the status view from one collected state. The head shows either the single device or the
// totals of the group, and below it one table is filled. Without groups or with type 0 nothing
// changes.
void Slideshow::refreshUploadingStatusUI(const QList<UploadStatusGroup> &groups, int type)
{
    if (groups.isEmpty() || type == 0) {
        qDebug() << "Slideshow::refreshUploadingStatusUI status is empty, leave";
        return;
    }
    // Runs only when the view opens. Done on each tick, it would hide the history frame again and
    // reset the buttons that the callers set after this method.
    if (_ui->frmUploadingStatus->isHidden()) {
        _ui->frmUploadingStatus->show();
        _ui->frmUploadingAction->show();
        _ui->frmUploadingResetHistory->hide();
        _ui->frmBtnAction->hide();
        _ui->leUploadingType->setText(DeviceValues::modelDisplayName(type, QString()));
        _ui->btnUploadingActEnqueue->setEnabled(false);
        _ui->btnUploadingActCancel->setEnabled(false);
    }
    _ui->frmConfig->hide();

    const UploadStatusGroup &all = groups.constLast();
    const SequentialOperation *queue = SlideshowSequentialOperation::getInstance();
    if (_device) {
        const bool uploading = isUploading(_device);
        const bool waiting = queue->isPending(_device->getInfo(Device::DeviceInfo::e_Device_ID));
        const QSharedPointer<SequenceDelegate> job = queue->sequenceDelegateOfDevice(_device);
        const bool scheduled = all.history.scheduled.contains(_device);
        // A device of another type, or one without a job, has no progress to show. The action
        // frame stays for a device of the right type, so it can still be added to the queue.
        if (deviceTypeOf(_device) != type || !scheduled) {
            _ui->leUploadingStatusState->setText(msg(94));
            _ui->pbUploadingStatus->setValue(0);
            _ui->frmUploadingAction->setVisible(deviceTypeOf(_device) == type || uploading || waiting);
        } else {
            const auto show = [this](const QString &text, int value) {
                _ui->leUploadingStatusState->setText(text);
                _ui->pbUploadingStatus->setValue(value);
            };
            // What happens now goes before the history. A device that has ended fills the bar to
            // 100 whether it finished, failed or was cancelled; the text tells the difference.
            if (uploading)
                show(msg(95), job ? int(job->progress()) : 0);
            else if (waiting)
                show(msg(92), 0);
            else if (all.history.finished.contains(_device))
                show(msg(49), 100);
            else if (all.history.failed.contains(_device))
                show(msg(4), 100);
            else if (all.history.cancelled.contains(_device))
                show(msg(47), 100);
            else
                _ui->pbUploadingStatus->setValue(0);
            _ui->frmUploadingAction->setVisible(uploading || waiting);
        }
    } else {
        const UploadStatusGroup group = mergedGroup(groups);
        const UploadStatusGroup::TypeLists &lists = group.ofType(type);
        // Pairs each job with the uploading device it belongs to, so groupProgress() can count
        // partial progress. Waiting and ended devices are not in this list.
        QList<SlideshowUploadStatus::JobFacts> jobs;
        for (const QSharedPointer<SequenceDelegate> &job : queue->sequenceDelegates()) {
            for (Device *device : lists.uploading) {
                if (queue->sequenceDelegateOfDevice(device) == job)
                    jobs.append({ device, job->enqueueCount(), job->state(), job->progress() });
            }
        }
        const int value = SlideshowUploadStatus::groupProgress(group, type, jobs);
        _ui->leUploadingStatusTotal->setText(QString::number(lists.all.size()));
        _ui->leUploadingStatusSucceed->setText(QString::number(group.history.finished.size()));
        _ui->leUploadingStatusFailed->setText(QString::number(group.history.failed.size()));
        _ui->leUploadingStatusCanceled->setText(QString::number(group.history.cancelled.size()));
        // True when some devices of the type have no job yet: with five devices and three
        // scheduled, the action frame stays visible so the other two can be added.
        const bool unscheduled = lists.all.size() != group.history.scheduled.size();
        if (lists.all.isEmpty()) {
            _ui->leUploadingStatusState->setText(msg(94));
        } else if (value == 100) {
            _ui->leUploadingStatusState->setText(msg(49));
            _ui->labelInfo->setStyleSheet(BlueInfo);
            _ui->labelInfo->setText(msg(49));
        } else if (!lists.uploading.isEmpty()) {
            _ui->leUploadingStatusState->setText(msg(95));
        } else if (!lists.pending.isEmpty()) {
            _ui->leUploadingStatusState->setText(msg(92));
        } else if (unscheduled) {
            _ui->leUploadingStatusState->setText(msg(94));
        }
        _ui->pbUploadingStatus->setValue(value);
        _ui->frmUploadingAction->setVisible(
            !lists.uploading.isEmpty() || !lists.pending.isEmpty() || unscheduled);
    }

    // Only the table on the current tab is filled, to keep a tick cheap. Changing the tab runs
    // slot_onTimeout(), which fills the new one.
    switch (_ui->twUploadingStatus->currentIndex()) {
    case 0:
        fillDeviceTable(_ui->tbUploadingAllDeviceStatus, all, type);
        break;
    case 1:
        for (const UploadStatusGroup &group : groups) {
            // The group with an empty name holds the devices that belong to no group.
            if (group.name.isEmpty())
                fillDeviceTable(_ui->tbUploadingUnassignedDeviceStatus, group, type);
        }
        break;
    case 2:
        fillGroupTable(groups, type);
        break;
    default:
        break;
    }
}

void Slideshow::fillDeviceTable(QTableWidget *table, const UploadStatusGroup &group, int type)
{
    // Sorting is off while rows are filled: with it on, setting one cell can move the row, and the
    // next cell would land in another device's row.
    table->setSortingEnabled(false);
    table->setRowCount(0);
    const UploadStatusGroup::TypeLists &lists = group.ofType(type);
    // Starts with all devices of the type and loses each one that is listed with a state. With A,
    // B and C, of which A finished and B uploads, C is left and gets the last text.
    QList<Device *> remaining = lists.all;
    const auto add = [table, &remaining](Device *device, const QString &status) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(device->getInfo(Device::DeviceInfo::e_Device_Name)));
        table->setItem(row, 1, new QTableWidgetItem(device->getInfo(Device::DeviceInfo::e_Device_IP)));
        table->setItem(row, 2, new QTableWidgetItem(status));
        remaining.removeAll(device);
    };
    for (Device *device : group.history.finished)
        add(device, msg(49));
    for (Device *device : lists.uploading)
        add(device, msg(95));
    for (Device *device : lists.pending)
        add(device, msg(92));
    for (Device *device : group.history.cancelled)
        add(device, msg(47));
    for (Device *device : group.history.failed)
        add(device, msg(4));
    // Walks a copy, because add() removes entries from the list it would otherwise be iterating.
    for (Device *device : QList<Device *>(remaining))
        add(device, msg(94));
    table->setSortingEnabled(true);
}

void Slideshow::fillGroupTable(const QList<UploadStatusGroup> &groups, int type)
{
    QTableWidget *table = _ui->tbUploadingGroupStatus;
    table->setSortingEnabled(false);
    table->setRowCount(0);
    for (const SlideshowUploadStatus::GroupRow &entry : SlideshowUploadStatus::groupRows(groups, type)) {
        const int row = table->rowCount();
        table->insertRow(row);
        // The order must match the columns of the table, since each cell goes into the column of
        // its index.
        const QStringList cells { entry.name, entry.status, QString::number(entry.total),
            QString::number(entry.finished), QString::number(entry.failed),
            QString::number(entry.cancelled) };
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    table->setSortingEnabled(true);
}

// Offers at most one of the two actions. State 1 allows adding the device, 2 allows cancelling it,
// and 0 allows neither.
void Slideshow::updateScheduleButtons(int type)
{
    _ui->btnUploadingActEnqueue->setText(msg(103));
    _ui->btnUploadingActCancel->setText(msg(50));
    int state = 0;
    if (_device && deviceTypeOf(_device) == type) {
        const QString id = _device->getInfo(Device::DeviceInfo::e_Device_ID);
        if (isUploading(_device) || SlideshowSequentialOperation::getInstance()->isPending(id)) {
            state = 2;
        } else {
            int active = 0;
            const UploadJobHistory history = collectUploadStatus(&active).constLast().history;
            const bool ended = history.finished.contains(_device) || history.failed.contains(_device)
                || history.cancelled.contains(_device);
            // A device with a result cannot be added again until the history is cleared, in line
            // with the refusal in startUpload().
            state = ended ? 0 : 1;
        }
    }
    _ui->btnUploadingActEnqueue->setEnabled(state == 1);
    _ui->btnUploadingActCancel->setEnabled(state == 2);
}

// Without bound devices both buttons are disabled, as there would be nothing to add or cancel.
void Slideshow::updateGroupScheduleButtons(const UploadStatusGroup &group, int type)
{
    const SlideshowUploadStatus::ScheduleButtons buttons = _devices->isEmpty()
        ? SlideshowUploadStatus::ScheduleButtons { msg(103), false, msg(50), false }
        : SlideshowUploadStatus::groupScheduleButtons(group, type);
    _ui->btnUploadingActEnqueue->setText(buttons.addText);
    _ui->btnUploadingActEnqueue->setEnabled(buttons.addEnabled);
    _ui->btnUploadingActCancel->setText(buttons.cancelText);
    _ui->btnUploadingActCancel->setEnabled(buttons.cancelEnabled);
}

void Slideshow::on_btnUpload_clicked()
{
    // A report that arrives meanwhile may enable the button again; the click still waits.
    if (_fileCopier.isRunning() || _cleaningUp)
        return;
    const int result = startUpload(true);
    // Files are being copied: the editor stays locked until copyFinished() unlocks it and
    // continues the upload.
    if (result == 1) {
        setEditingEnabled(false);
        return;
    }
    if (result == 0)
        showQueuedUpload();
    else
        showUploadRefusal();
}

// Switches to the status view right after jobs were queued, without waiting for the first tick.
// The type is taken from the target, because the jobs may not count as active yet.
void Slideshow::showQueuedUpload()
{
    if (_device) {
        _ui->twUploadingStatus->setCurrentIndex(
            _device->getInfo(Device::DeviceInfo::e_Device_Group).isEmpty() ? 1 : 0);
        _lastDeviceType = deviceTypeOf(_device);
    } else if (!_devices->isEmpty()) {
        _ui->twUploadingStatus->setCurrentIndex(2);
        _lastDeviceType = deviceTypeOf(_devices->constFirst());
    } else {
        return;
    }
    int active = 0;
    const QList<UploadStatusGroup> groups = collectUploadStatus(&active);
    refreshUploadingStatusUI(groups, _lastDeviceType);
    if (_device)
        updateScheduleButtons(_lastDeviceType);
    else
        updateGroupScheduleButtons(mergedGroup(groups), _lastDeviceType);
}

void Slideshow::on_btnUploadingActEnqueue_clicked()
{
    // Does not write the index: the editor is hidden in this view, and the folder is sent as it
    // was last written.
    if (startUpload(false) == 0)
        slot_onTimeout();
    else
        showUploadRefusal();
}

void Slideshow::on_btnCancel_clicked()
{
    SequentialOperation *queue = SlideshowSequentialOperation::getInstance();
    if (_device) {
        const QString id = _device->getInfo(Device::DeviceInfo::e_Device_ID);
        if (isUploading(_device)) {
            queue->cancelSequenceDelegate(id);
        } else if (queue->isPending(id)) {
            // For a waiting job the page clears the line and frees the button itself. For a
            // running one it leaves both to the reports of the upload.
            queue->cancelSequenceDelegate(id);
            _ui->labelInfo->clear();
            _ui->btnUpload->setEnabled(true);
        }
        return;
    }
    // Asks the queue for each target without checking its state first, unlike the one-device
    // branch.
    for (Device *device : std::as_const(*_devices))
        queue->cancelSequenceDelegate(device->getInfo(Device::DeviceInfo::e_Device_ID));
}

void Slideshow::on_btnUploadingActCancel_clicked()
{
    _ui->btnUploadingActEnqueue->setEnabled(false);
    on_btnCancel_clicked();
    // The timer may have stopped; restarted, it shows the outcome of the cancelling and stops
    // again by itself when nothing is active.
    _refreshTimer->start(StatusPeriodMs);
}

void Slideshow::on_btnUploadingResetHistory_clicked()
{
    // Clears the whole queue, not just the jobs of this page, as the history is shared by all
    // pages.
    SlideshowSequentialOperation::getInstance()->removeAllSequenceDelegates();
    on_btnOK_clicked();
}

void Slideshow::on_twUploadingStatus_currentChanged(int)
{
    slot_onTimeout();
}

// ---- Folder and index ----------------------------------------------------------------------

QString Slideshow::playlistFolderPrefix() const
{
    return _playlistFolder.isEmpty() ? QString() : _playlistFolder + QLatin1Char('/');
}

// Empty when there is no folder, like the prefix, so that the path never points to the root
// directory.
QString Slideshow::indexPath() const
{
    return _playlistFolder.isEmpty() ? QString() : playlistFolderPrefix() + IndexFileName;
}

bool Slideshow::isStream(int row) const
{
    const QTableWidgetItem *item = _ui->twItems->item(row, 1);
    return item && item->data(Qt::WhatsThisRole).toString() == StreamTag;
}

QString Slideshow::rowName(int row) const
{
    const QTableWidgetItem *item = _ui->twItems->item(row, 1);
    return item ? item->text() : QString();
}

QString Slideshow::filePathOf(const QString &name) const
{
    // A stored name is a bare file name in the folder, or the absolute path of a file a failed
    // copy left where it was; anything else could reach files the playlist never named. Only a
    // ".." step leaves a folder: dots inside a name ("Q3..final.png") are part of it.
    if (QDir::isAbsolutePath(name)) {
        // Both kinds of separator are split on, whatever the platform. "/a/../b.png" has a ".."
        // step and is refused with an empty result; "/a/Q3..final.png" has none and is returned
        // unchanged.
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        return name.split(separators).contains(QLatin1String("..")) ? QString() : name;
    }
    if (!isPlainFileName(name) || _playlistFolder.isEmpty())
        return QString();
    return playlistFolderPrefix() + name;
}

// Writes the widgets and rows as one document: a Preload element with five items, then a
// User_Defined element with one item per row. loadIndex() finds the two by their position, so
// nothing may be put before or between them.
void Slideshow::writeIndex()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version='1.0' encoding='UTF-8'")));
    QDomElement root = document.createElement(QStringLiteral("QDV_Slideshow"));
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    // Asks for isHidden(), the frame's own flag set by resetPage(), and not for visibility, which
    // would also be false while a parent is hidden.
    const bool fullScreen = !_ui->wgFullScrCtl->isHidden() && _ui->cbFullScrCtl->isChecked();
    root.setAttribute(QStringLiteral("enable_full"), fullScreen ? QStringLiteral("true") : QStringLiteral("false"));
    document.appendChild(root);

    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    QDomElement preload = document.createElement(QStringLiteral("Preload"));
    root.appendChild(preload);
    const QCheckBox *boxes[5] = {_ui->cb1, _ui->cb2, _ui->cb3, _ui->cb4, _ui->cb5};
    const QSpinBox *spins[5] = {nullptr, nullptr, _ui->sb3, _ui->sb4, _ui->sb5};
    for (int i = 0; i < 5; ++i) {
        QDomElement item = document.createElement(QStringLiteral("item"));
        if (!kPreload[i].picture)
            item.setAttribute(QStringLiteral("duration"), QStringLiteral("0"));
        item.setAttribute(QStringLiteral("type"), kPreload[i].picture ? QStringLiteral("picture") : QStringLiteral("video"));
        item.setAttribute(QStringLiteral("src"), QLatin1String(kPreload[i].src));
        if (kPreload[i].picture)
            item.setAttribute(QStringLiteral("duration"), QString::number(spins[i]->value()));
        item.setAttribute(QStringLiteral("enabled"), flag(boxes[i]->isChecked()));
        item.setAttribute(QStringLiteral("isStreaming"), QStringLiteral("false"));
        preload.appendChild(item);
    }

    QDomElement user = document.createElement(QStringLiteral("User_Defined"));
    root.appendChild(user);
    for (int row = 0; row < _ui->twItems->rowCount(); ++row) {
        const QString name = rowName(row);
        QDomElement item = document.createElement(QStringLiteral("item"));
        item.setAttribute(QStringLiteral("enabled"), QStringLiteral("true"));
        if (isStream(row)) {
            item.setAttribute(QStringLiteral("isStreaming"), QStringLiteral("true"));
            item.setAttribute(QStringLiteral("duration"), QStringLiteral("0"));
            item.setAttribute(QStringLiteral("type"), QStringLiteral("video"));
            // A stream has no file to measure, so its size is written as -1.
            item.setAttribute(QStringLiteral("fileSize"), QStringLiteral("-1"));
        } else {
            item.setAttribute(QStringLiteral("isStreaming"), QStringLiteral("false"));
            if (mediaTypeOf(name) == VideoMedia) {
                item.setAttribute(QStringLiteral("duration"), QStringLiteral("0"));
                item.setAttribute(QStringLiteral("type"), QStringLiteral("video"));
            } else {
                const QTableWidgetItem *duration = _ui->twItems->item(row, 2);
                item.setAttribute(QStringLiteral("duration"), duration ? duration->text() : QString());
                item.setAttribute(QStringLiteral("type"), QStringLiteral("picture"));
            }
            const QString path = filePathOf(name);
            const QFileInfo info(path);
            // The size is 0 for a name that filePathOf() refuses and for a file that does not
            // exist.
            item.setAttribute(QStringLiteral("fileSize"), QString::number(path.isEmpty() ? 0 : info.size()));
        }
        item.setAttribute(QStringLiteral("src"), name);
        user.appendChild(item);
    }
    relayoutPlaylistTable();

    if (_playlistFolder.isEmpty())
        return;
    // The old index is replaced only by a successful commit, so a failed write does not destroy
    // the stored playlist.
    QSaveFile file(indexPath());
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSlideshow) << "Open the file for writing failed";
        return;
    }
    // The playlists are the user's own, as every file the program keeps.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(document.toByteArray(1));
    if (!file.commit())
        qCWarning(lcSlideshow) << "Open the file for writing failed";
}

// Fills the editor from the stored index. Rows are appended, so the table must be empty, which
// resetPage() takes care of.
void Slideshow::loadIndex()
{
    if (_playlistFolder.isEmpty())
        return;
    // The first use of a folder stores the current state of the widgets, so there is a document to
    // read below.
    if (!QFileInfo::exists(indexPath()))
        writeIndex();
    QFile file(indexPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, QStringLiteral("Zelo Fleet Console"), tr("Couldn't open index.xml"), QMessageBox::Ok);
        return;
    }
    QDomDocument mydocument;
    const QByteArray data = file.readAll();
    file.close();
    if (!mydocument.setContent(data)) {
        // Kept aside so the next write does not lose what the user may still want back.
        const QString damaged = playlistFolderPrefix() + DamagedIndexFileName;
        QFile::remove(damaged);
        QFile::copy(indexPath(), damaged);
        showStatusText(tr("Couldn't open index.xml"), true, 0);
        return;
    }
    const QDomElement root = mydocument.documentElement();
    _ui->cbFullScrCtl->setChecked(attribute(root, "enable_full", QStringLiteral("false")) == QLatin1String("true"));

    const QDomElement preload = root.firstChildElement();
    const QDomNodeList preloadItems = preload.childNodes();
    QCheckBox *boxes[5] = {_ui->cb1, _ui->cb2, _ui->cb3, _ui->cb4, _ui->cb5};
    QSpinBox *spins[5] = {nullptr, nullptr, _ui->sb3, _ui->sb4, _ui->sb5};
    for (int i = 0; i < 5; ++i) {
        // An item missing from a shorter file becomes a null element and gives the fallbacks:
        // enabled, with a duration of 10.
        const QDomElement item = i < preloadItems.size() ? preloadItems.at(i).toElement() : QDomElement();
        const bool enabled = attribute(item, "enabled", QStringLiteral("true")) == QLatin1String("true");
        if (spins[i]) {
            // Going through the checked state makes a disabled entry change for certain, so the
            // slot that disables its spin box runs. Setting an unchecked box to unchecked again
            // would send no signal.
            boxes[i]->setChecked(true);
            boxes[i]->setChecked(enabled);
            spins[i]->setValue(attribute(item, "duration", QStringLiteral("10")).toInt(nullptr, 10));
        } else {
            boxes[i]->setChecked(enabled);
        }
    }

    const QDomElement user = preload.nextSiblingElement();
    const QDomNodeList userItems = user.childNodes();
    for (int i = 0; i < userItems.size(); ++i) {
        // Nodes that are not elements, such as comments, turn into null elements here and are
        // skipped.
        const QDomElement item = userItems.at(i).toElement();
        if (item.isNull())
            continue;
        const bool isStreaming = attribute(item, "isStreaming", QStringLiteral("false")) == QLatin1String("true");
        const QString src = attribute(item, "src", QString());
        const QString duration = attribute(item, "duration", QStringLiteral("10"));
        QString path;
        if (!isStreaming) {
            path = filePathOf(src);
            // A file name that leads out of the folder is not loaded, and the remaining items
            // still are.
            if (path.isEmpty()) {
                qCWarning(lcSlideshow) << "Slideshow::loadIndex skips" << src;
                continue;
            }
        }
        const int kind = mediaTypeOf(isStreaming ? src : path);
        const QPixmap preview = previewFor(path, kind, isStreaming);
        if (preview.isNull())
            continue;
        // The row gets the stored name and not the resolved path, so writing the index again gives
        // back the same src.
        appendRow(preview, src, isStreaming, kind == PictureMedia ? duration : QString(), false);
        relayoutPlaylistTable();
    }
}

// Removes files the playlist does not name and starts copying those that lie outside the folder.
// True means that everything is in place and the upload can go on; false means that a copy was
// started and copyFinished() takes over.
bool Slideshow::cleanUpFiles()
{
    if (_playlistFolder.isEmpty())
        return true;
    const QString prefix = playlistFolderPrefix();
    QList<QPair<QString, QString>> copies;
    QStringList keep;
    QHash<QString, QString> finalNames; // source -> its name in the folder
    bool allInFolder = true;
    // All names already used in the folder are gathered first, so the second pass avoids them
    // whatever the order of the rows.
    for (int row = 0; row < _ui->twItems->rowCount(); ++row) {
        if (isStream(row))
            continue;
        const QString name = rowName(row);
        // For a bare file name path() gives ".", while a chosen file still has its directory:
        // "a.png" is kept, "/x/a.png" has to be copied.
        if (QFileInfo(name).path() == QLatin1String("."))
            keep.append(name);
    }
    for (int row = 0; row < _ui->twItems->rowCount(); ++row) {
        if (isStream(row))
            continue;
        const QString name = rowName(row);
        if (QFileInfo(name).path() == QLatin1String("."))
            continue;
        allInFolder = false;
        if (finalNames.contains(name))
            continue; // two rows naming one source share one copy
        // Another source with the same file name gets a name of its own.
        const QString fileName = QFileInfo(name).fileName();
        QString target = fileName;
        // Counts up until the name is free. With the rows "a.png", "/x/a.png" and "/y/a.png", the
        // first stays, the second becomes "a (2).png", and the third finds that taken as well and
        // becomes "a (3).png".
        for (int n = 2; keep.contains(target) || std::any_of(finalNames.cbegin(), finalNames.cend(),
                                                              [&](const QString &t) { return t == target; });
             ++n)
            target = numberedName(fileName, n);
        finalNames.insert(name, target);
        // The copy is made under a name with a leading underscore, so a half-written file never
        // stands under its final name. copyProgress() renames it when it is complete.
        const QString temporary = prefix + QLatin1Char('_') + target;
        QFile::remove(temporary); // a leftover of an earlier run would make the copy fail
        copies.append({name, temporary});
    }
    _copyTargets.clear();
    _copyNames = finalNames;
    if (!allInFolder) {
        // Holds the temporary names, which the clean-up below must spare.
        for (const auto &copy : std::as_const(copies))
            _copyTargets.append(QFileInfo(copy.second).fileName());
    }
    // The loop below lets events through: a click on "Back" or "Sync" meanwhile would leave the
    // page mid-copy or start a second upload.
    const bool backEnabled = _ui->btnOK->isEnabled();
    const bool syncEnabled = _ui->btnUpload->isEnabled();
    _ui->btnOK->setEnabled(false);
    _ui->btnUpload->setEnabled(false);
    // Blocks the close and upload slots during the loop even if a report enables a button
    // meanwhile; it is undone on return.
    const QScopedValueRollback<bool> cleaning(_cleaningUp, true);
    const QDir dir(_playlistFolder);
    // A damaged index kept aside is the only record of the old playlist, and it may name any file
    // here: while it is kept, nothing is taken as a leftover.
    const bool damagedIndexKept = dir.exists(DamagedIndexFileName);
    if (damagedIndexKept)
        qCInfo(lcSlideshow) << "cleanUpFiles: a damaged index is kept aside; no file is removed";
    const QStringList entries =
        damagedIndexKept ? QStringList() : dir.entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        // The files of the copies just started, the copier's temporary files and the damaged
        // index kept aside are not leftovers; everything else the playlist does not name goes.
        if (entry == IndexFileName || entry == DamagedIndexFileName || keep.contains(entry)
            || _copyTargets.contains(entry)
            || (!_copyTargets.isEmpty() && entry.startsWith(QLatin1String("qt_temp."))))
            continue;
        const QString path = prefix + entry;
        if (QFile::remove(path))
            qCInfo(lcSlideshow) << "cleanUpFiles: " << path;
        QCoreApplication::processEvents();
    }
    // The copy starts only now: started before the clean-up, it could finish inside the loop's
    // event processing and resume the upload before the caller learns that a copy was needed,
    // which then locked the editor for good.
    // With a copy running both stay disabled until it has finished.
    if (!allInFolder) {
        _fileCopier.copyFiles(copies);
    } else {
        _ui->btnOK->setEnabled(backEnabled);
        _ui->btnUpload->setEnabled(syncEnabled);
    }
    return allInFolder;
}

// Called with the progress of one file. Below 100 it only updates the line; at 100 the file is
// moved to its final name and the rows follow.
void Slideshow::copyProgress(const QString &source, int progress)
{
    if (progress != 100) {
        showStatusText(tr("Copying File") + QStringLiteral(": ") + source + QStringLiteral(" ..."), false, 100);
        return;
    }
    // Uses the name chosen in cleanUpFiles(), which may be a numbered one; the source's own file
    // name is the fallback.
    const QString target = _copyNames.value(source, QFileInfo(source).fileName());
    const QString prefix = playlistFolderPrefix();
    _copyTargets.removeAll(QLatin1Char('_') + target);
    // The finished copy replaces an older file of that name in one step, so the old file stays
    // until the new one is in place. When that fails the rows keep naming the source, which
    // still exists, rather than a name in the folder that holds no such file.
    std::error_code error;
    const QString staged = prefix + QLatin1Char('_') + target;
    const QString named = prefix + target;
    // UTF-16 is passed to keep names outside ASCII intact. std::filesystem::rename() replaces an
    // existing target, whereas QFile::rename() would refuse.
    std::filesystem::rename(std::filesystem::path(staged.toStdU16String()),
                            std::filesystem::path(named.toStdU16String()), error);
    if (error) {
        qCWarning(lcSlideshow) << "Slideshow::copyProgress rename failed" << target
                               << QString::fromStdString(error.message());
        QFile::remove(staged);
        return;
    }
    // All rows with this source are changed, since two rows naming one file share a single copy.
    for (int row = 0; row < _ui->twItems->rowCount(); ++row) {
        if (!isStream(row) && rowName(row) == source)
            _ui->twItems->item(row, 1)->setText(target);
    }
    // Written after each file, so the index names the copies made so far even if a later one
    // fails.
    writeIndex();
}

// Ends the pause that cleanUpFiles() began: unlocks the editor, forgets the copy lists and resumes
// the upload.
void Slideshow::copyFinished()
{
    setEditingEnabled(true);
    _copyTargets.clear();
    _copyNames.clear();
    // The copy held "Sync" back; the upload's own reports take it from here.
    _ui->btnUpload->setEnabled(true);
    // Runs startUpload() without the index step, so it cannot start another copy and come back
    // here in a loop.
    if (_startUpload && _startUpload() == 0)
        showQueuedUpload();
    else
        showUploadRefusal();
    // Comes last on purpose: the password question in startUpload() runs its own event loop, and
    // the page should not be closed from its button during that time.
    _ui->btnOK->setEnabled(true);
}
