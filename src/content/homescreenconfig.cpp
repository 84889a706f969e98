/*
 * Lets the user choose which items a home screen shows and which pictures lie behind them, and
 * hands both choices to delegates that carry them out. The layout section compares its check boxes
 * with the options last loaded to tell whether there is anything to apply. The background section
 * shows pictures from the image cache in a table whose row order is the order they are saved and
 * sent in; slot_onCacheObtained() adds each loaded picture and slot_onCacheFinished() rebuilds the
 * section. A timer reads the upload state from the background delegate and sets the buttons to
 * match. The open section and the last image folder are shared by all panels.
 */
#include "content/homescreenconfig.h"

#include "content/homescreenimagecache.h"
#include "core/messages.h"
#include "ui_homescreenconfig.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QWheelEvent>

#include <array>

Q_LOGGING_CATEGORY(lcHomeScreenConfig, "zelo.content.homescreen")

namespace __homescreenconfig {

// The button knows no row number, since rows shift when one is removed. The click handler finds
// the row by comparing the cell widgets with the sender.
ItemRemoveWidget::ItemRemoveWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *button = new QPushButton(this);
    button->setFixedSize(20, 20);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton{border: 0px;background-color:transparent;}"));
    button->setIcon(QIcon(QStringLiteral(":/icons/icons/delete_16x16.png")));
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &ItemRemoveWidget::sig_removeClicked);
}

} // namespace __homescreenconfig

namespace homescreenconfig {

namespace {

using Flag = bool LayoutOptions::*;
// The nine information items, their "shown" flags and the five how-to-present hints, in the
// order of the record and of the check boxes below.
constexpr std::array<Flag, 9> kOptions{&LayoutOptions::deviceName,    &LayoutOptions::ethernet,
                                       &LayoutOptions::wifi,          &LayoutOptions::meetingId,
                                       &LayoutOptions::qrcode,        &LayoutOptions::mirroringInfo,
                                       &LayoutOptions::signageInfo,   &LayoutOptions::usageInfo,
                                       &LayoutOptions::ownconf};
// An index means the same item here, in kOptions and in optionBoxes(), so a new item needs the
// same place in all three and a higher loop bound wherever 9 is written.
constexpr std::array<Flag, 9> kVisible{&LayoutOptions::hasDeviceName,    &LayoutOptions::hasEthernet,
                                       &LayoutOptions::hasWifi,          &LayoutOptions::hasMeetingId,
                                       &LayoutOptions::hasQrcode,        &LayoutOptions::hasMirroringInfo,
                                       &LayoutOptions::hasSignageInfo,   &LayoutOptions::hasUsageInfo,
                                       &LayoutOptions::hasOwnconf};
// Kept in step with subOptionBoxes() in the same way, with 5 as the loop bound.
constexpr std::array<Flag, 5> kSubOptions{&LayoutOptions::kickstickDongle, &LayoutOptions::zelobeamApp,
                                          &LayoutOptions::webBrowser, &LayoutOptions::mirroring,
                                          &LayoutOptions::ownconfInfo};
// Position of usageInfo in kOptions, counted from 0; it has to move along if the order changes.
constexpr int UsageOption = 7;

std::array<QCheckBox *, 9> optionBoxes(const Ui::homescreenconfig *ui)
{
    return {ui->cbDeviceName, ui->cbEthernet, ui->cbWifi,     ui->cbMeetingID, ui->cbQrCode,
            ui->cbMirroringInfo, ui->cbSignageInfo, ui->cbUsage, ui->cbOWNCONF};
}

std::array<QCheckBox *, 5> subOptionBoxes(const Ui::homescreenconfig *ui)
{
    return {ui->cbUsageKickstick, ui->cbUsageZeloBeamApp, ui->cbUsageWebBrowser, ui->cbUsageMirroring,
            ui->cbUsageOWNCONF};
}

// The section last opened in any panel: 1 layout, 2 background, otherwise none. A new panel that
// offers both sections opens with this one.
int s_currentMode = 0;

const QString kSingleStyle = QStringLiteral(
    "QGroupBox {border: 1px solid white;border-radius: 3px;margin-top: 6px; }QGroupBox::title "
    "{subcontrol-origin: margin;subcontrol-position: top left;padding: 0 6px;}");
const QString kCollapsibleStyle = QStringLiteral(
    "QGroupBox {border: 1px solid white;border-radius: 3px;margin-top: 6px;}QGroupBox::title {subcontrol-origin: "
    "margin;subcontrol-position: top left;padding: 0 6px;}QGroupBox::indicator:checked {image: "
    "url(:/icons/icons/expanded_indicator.png);}QGroupBox::indicator:unchecked {image: "
    "url(:/icons/icons/collapsed_indicator.png);}");
const QString kHeaderStyle = QStringLiteral(
    "QHeaderView {background: white;} QHeaderView::section{background-color: qlineargradient(spread:pad, x1:1, "
    "y1:0, x2:1, y2:1, stop:0 #6E8CA0, stop:1 #6E8CA0);color: white;padding: 4px;border: 1px solid white;}");

// For a count of 3 the message text is followed by " (3)".
QString withCount(int message, int count)
{
    return Messages::getInstance()->get(message) + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

} // namespace

QString homescreenconfig::lastImageFolder;

homescreenconfig::homescreenconfig(QWidget *parent, __homescreenconfig::ImageCacheHandler *cache)
    : QWidget(parent)
    , _ui(new Ui::homescreenconfig)
    , _cache(cache ? cache : __homescreenconfig::ImageCacheHandler::getInstance())
{
    _ui->setupUi(this);

    // Lets eventFilter() notice wheel scrolling, during which slot_onCellEntered() must not swap
    // rows.
    _ui->tbCustomBG->verticalScrollBar()->installEventFilter(this);
    _ui->tbCustomBG->horizontalHeader()->setStyleSheet(kHeaderStyle);
    _ui->lbReminder->setText(QLatin1Char('(') + Messages::getInstance()->get(285).arg(QStringLiteral("3840 x 2160"))
                             + QLatin1Char(')'));
    connect(_ui->tbCustomBG, &QTableWidget::cellEntered, this, &homescreenconfig::slot_onCellEntered);
    connect(&_wheelTimer, &QTimer::timeout, this, &homescreenconfig::slot_resetFlags);
    connect(&_refreshTimer, &QTimer::timeout, this, &homescreenconfig::slot_refreshTimeout);
    // Single shot, so each new request restarts the wait and a burst of added rows leads to one
    // resize.
    _resizeTimer.setSingleShot(true);
    connect(&_resizeTimer, &QTimer::timeout, this, &homescreenconfig::resizeToContent);
    connect(_cache, &__homescreenconfig::ImageCacheHandler::sig_cacheObtained, this,
            &homescreenconfig::slot_onCacheObtained);
    connect(_cache, &__homescreenconfig::ImageCacheHandler::sig_cacheFinished, this,
            &homescreenconfig::slot_onCacheFinished);
    if (lastImageFolder.isEmpty())
        lastImageFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    loadLayout(_layout);
    // Comes after the cache connections, because setOption() can open the background section and
    // that may start loading pictures.
    setOption(_option);

    // Nothing differs from the loaded layout yet, so there is nothing to apply.
    _ui->btnHomeScrCfg->setEnabled(false);
    _ui->btnHomeScrBGcancel->hide();
    // The default cache is one shared instance, so a load begun elsewhere may already be under
    // way.
    if (_cache->isLoading())
        setBackgroundChoiceEnabled(false);
    if (_cache->folder().isEmpty()) {
        // Without a folder of its own the section would read and write relative to the root.
        _ui->wgHomeScrBG->setEnabled(false);
        _ui->lbReminder->setText(Messages::getInstance()->get(203));
    }
}

homescreenconfig::~homescreenconfig()
{
    // The shared cache can outlive the panel. QObject would drop the connections only after this
    // body has run, when _ui is already deleted.
    if (_cache)
        disconnect(_cache, nullptr, this, nullptr);
    delete _ui;
}

int homescreenconfig::currentMode()
{
    return s_currentMode;
}

// ---- Layout section ------------------------------------------------------------------------

void homescreenconfig::loadLayout(const LayoutOptions &options)
{
    // These options become the baseline that layoutChanged() compares the boxes with.
    _layout = options;
    const auto boxes = optionBoxes(_ui);
    for (int i = 0; i < 9; ++i)
        boxes[i]->setVisible(options.*kVisible[i]);
    // setChecked() does not emit clicked, so filling the boxes does not pass for an edit by the
    // user.
    for (int i = 0; i < 9; ++i)
        boxes[i]->setChecked(options.*kOptions[i]);
    _ui->wgUsage->setVisible(options.usageInfo);
    const auto subs = subOptionBoxes(_ui);
    for (int i = 0; i < 5; ++i)
        subs[i]->setChecked(options.*kSubOptions[i]);
}

homescreenconfig::LayoutOptions homescreenconfig::getLayoutOptions() const
{
    LayoutOptions options;
    const auto boxes = optionBoxes(_ui);
    // A child of a hidden widget reports isVisible() as false, so with the panel off screen the
    // boxes cannot tell which items are offered. The flags then come from the loaded layout, while
    // the checks are read from the boxes either way.
    if (isVisible()) {
        for (int i = 0; i < 9; ++i)
            options.*kVisible[i] = boxes[i]->isVisible();
    } else {
        options = _layout;
    }
    for (int i = 0; i < 9; ++i)
        options.*kOptions[i] = boxes[i]->isChecked();
    const auto subs = subOptionBoxes(_ui);
    for (int i = 0; i < 5; ++i)
        options.*kSubOptions[i] = subs[i]->isChecked();
    return options;
}

bool homescreenconfig::layoutChanged() const
{
    return !(getLayoutOptions() == _layout);
}

void homescreenconfig::applyLayoutOptions(const LayoutOptions &options)
{
    // The new options are the baseline from here on, which leaves a single device with nothing to
    // apply.
    loadLayout(options);
    if (!_multiDevice)
        _ui->btnHomeScrCfg->setEnabled(false);
    emit sig_settingsChanged();
}

// The mask's option flags, not its visibility flags, decide which boxes are shown.
void homescreenconfig::setOptionVisibility(const LayoutOptions &mask)
{
    const auto boxes = optionBoxes(_ui);
    for (int i = 0; i < 9; ++i) {
        boxes[i]->setVisible(mask.*kOptions[i]);
        // Recorded in the baseline as well, so that hiding a box does not look like an edit.
        _layout.*kVisible[i] = mask.*kOptions[i];
    }
    const auto subs = subOptionBoxes(_ui);
    // A hint needs both its own flag and the usage item: a mask without usageInfo hides all five
    // hints whatever their flags say.
    for (int i = 0; i < 5; ++i)
        subs[i]->setVisible(mask.*kOptions[UsageOption] && mask.*kSubOptions[i]);
}

void homescreenconfig::setMultiDeviceMode(bool on)
{
    if (on) {
        // Set before applyLayoutOptions(), which would otherwise switch the apply button off.
        _multiDevice = true;
        // Every option is shown for a set of devices: a preset that hid them all would send
        // choices the administrator cannot see.
        LayoutOptions preset;
        // These five items start checked; the other four keep the defaults of LayoutOptions.
        preset.deviceName = preset.ethernet = preset.wifi = preset.meetingId = preset.ownconf = true;
        for (Flag flag : kVisible)
            preset.*flag = true;
        for (Flag flag : kSubOptions)
            preset.*flag = true;
        applyLayoutOptions(preset);
        // Stays on even when nothing was changed, because the devices of a set may each have a
        // different layout.
        _ui->btnHomeScrCfg->setEnabled(true);
        return;
    }
    _multiDevice = false;
    // The preset remains loaded as the baseline, so the button now depends on whether the boxes
    // differ from it.
    _ui->btnHomeScrCfg->setEnabled(layoutChanged());
}

void homescreenconfig::setConfigDelegate(ConfigDelegate *delegate)
{
    // The panel owns the delegate; the former one is destroyed here.
    _configDelegate.reset(delegate);
}

void homescreenconfig::onOptionClicked()
{
    // Compares afresh on each click, so switching an option on and off again disables the button.
    if (!_multiDevice)
        _ui->btnHomeScrCfg->setEnabled(layoutChanged());
    emit sig_settingsChanged();
}

// These slots are connected by name in setupUi(). Renaming a check box without its slot leaves the
// box without effect.
void homescreenconfig::on_cbDeviceName_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbEthernet_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbWifi_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbMeetingID_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbQrCode_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbMirroringInfo_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbSignageInfo_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbOWNCONF_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbUsageKickstick_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbUsageZeloBeamApp_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbUsageWebBrowser_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbUsageMirroring_clicked(bool) { onOptionClicked(); }
void homescreenconfig::on_cbUsageOWNCONF_clicked(bool) { onOptionClicked(); }

void homescreenconfig::on_cbUsage_clicked(bool)
{
    // The hint boxes keep their checks while hidden, and getLayoutOptions() still reads them.
    _ui->wgUsage->setVisible(_ui->cbUsage->isChecked());
    onOptionClicked();
}

void homescreenconfig::on_btnHomeScrCfg_clicked(bool)
{
    // The boxes do not become the new baseline here; that happens when the options come back
    // through applyLayoutOptions().
    if (_configDelegate)
        _configDelegate->apply(getLayoutOptions());
}

// ---- Sections and variants -----------------------------------------------------------------

void homescreenconfig::setMode(int mode)
{
    qCDebug(lcHomeScreenConfig) << "homescreenconfig::setMode" << mode;
    // At most one section is open, and any value but 1 and 2 closes both. Mode 2 also refills the
    // background section, which is why setMode(currentMode()) serves as a reload elsewhere.
    if (mode == 1) {
        _ui->gbHomeScrCfg->setChecked(true);
        _ui->wgHomeScrCfg->show();
        _ui->gbHomeScrBG->setChecked(false);
        _ui->wgHomeScrBG->hide();
    } else if (mode == 2) {
        _ui->gbHomeScrCfg->setChecked(false);
        _ui->wgHomeScrCfg->hide();
        _ui->gbHomeScrBG->setChecked(true);
        _ui->wgHomeScrBG->show();
        loadBackgroundSection();
    } else {
        _ui->gbHomeScrCfg->setChecked(false);
        _ui->wgHomeScrCfg->hide();
        _ui->gbHomeScrBG->setChecked(false);
        _ui->wgHomeScrBG->hide();
    }
    s_currentMode = mode;
}

void homescreenconfig::on_gbHomeScrCfg_clicked(bool)
{
    // The group box has already toggled when the click arrives, so this reads the new state, and
    // folding the open section gives mode 0.
    setMode(_ui->gbHomeScrCfg->isChecked() ? 1 : 0);
    emit sig_settingsChanged();
}

void homescreenconfig::on_gbHomeScrBG_clicked(bool)
{
    setMode(_ui->gbHomeScrBG->isChecked() ? 2 : 0);
    emit sig_settingsChanged();
}

void homescreenconfig::setOption(int variant)
{
    qCDebug(lcHomeScreenConfig) << "homescreenconfig::setOption" << variant;
    // Variant 1 shows the layout section alone, 2 the background section alone and 3 both as
    // foldable boxes. Any other value is stored but changes nothing on screen.
    switch (variant) {
    case 1:
        // Without its indicator the only section on show cannot be folded away.
        _ui->gbHomeScrCfg->setCheckable(false);
        _ui->gbHomeScrCfg->setStyleSheet(kSingleStyle);
        _ui->gbHomeScrCfg->show();
        _ui->gbHomeScrBG->hide();
        setMode(1);
        break;
    case 2:
        _ui->gbHomeScrBG->setCheckable(false);
        _ui->gbHomeScrBG->setStyleSheet(kSingleStyle);
        _ui->gbHomeScrBG->show();
        _ui->gbHomeScrCfg->hide();
        setMode(2);
        break;
    case 3:
        _ui->gbHomeScrCfg->setCheckable(true);
        _ui->gbHomeScrBG->setCheckable(true);
        _ui->gbHomeScrCfg->setStyleSheet(kCollapsibleStyle);
        _ui->gbHomeScrBG->setStyleSheet(kCollapsibleStyle);
        _ui->gbHomeScrCfg->show();
        _ui->gbHomeScrBG->show();
        // Has to follow setCheckable(true), because setChecked() has no effect on a group box that
        // is not checkable.
        setMode(currentMode());
        break;
    default:
        break;
    }
    _option = variant;
}

// ---- Background section --------------------------------------------------------------------

void homescreenconfig::setBackgroundChoiceEnabled(bool enabled)
{
    _ui->rbHomeScrBgDefault->setEnabled(enabled);
    _ui->rbHomeScrBgCustomBG->setEnabled(enabled);
    _ui->wgCustomBG->setEnabled(enabled);
}

void homescreenconfig::setBackgroundSettingDelegate(BackgroundSettingDelegate *delegate)
{
    // Destroys the former delegate. A new one is not asked for its state until a refresh is
    // scheduled or triggered.
    _backgroundDelegate.reset(delegate);
    if (!delegate)
        _refreshTimer.stop();
}

bool homescreenconfig::isCustomBackgroundSelected() const
{
    return _ui->rbHomeScrBgCustomBG->isChecked();
}

void homescreenconfig::scheduleRefresh()
{
    // A quick first look; slot_refreshTimeout() slows the timer to one second while uploads are
    // busy.
    if (_backgroundDelegate)
        _refreshTimer.start(100);
}

void homescreenconfig::scheduleResizeToContent()
{
    _resizeTimer.start(100);
}

// Gives the full name under which the cache knows the picture. It is kept in the item's WhatsThis
// role, since the cell text may be shortened by displayName(). Empty when the row has no item.
QString homescreenconfig::tableName(int row) const
{
    const QTableWidgetItem *item = _ui->tbCustomBG->item(row, 1);
    return item ? item->data(Qt::WhatsThisRole).toString() : QString();
}

QString homescreenconfig::displayName(const QString &name) const
{
    const QString folder = _cache->folder();
    // Pictures from outside the cache folder are shown with their name unchanged.
    if (folder.isEmpty() || !name.startsWith(folder + QLatin1Char('/')))
        return name;
    const QString fileName = QFileInfo(name).fileName();
    // Cuts an eight-character prefix and its underscore: "1a2b3c4d_lake.png" has the underscore at
    // index 8 and shows as "lake.png", while "my_lake.png" has it at 2 and stays whole.
    return fileName.indexOf(QLatin1Char('_')) == 8 ? fileName.mid(9) : fileName;
}

void homescreenconfig::clearTable()
{
    // Only the table is emptied; the cache and the saved list are left to the caller.
    _ui->tbCustomBG->setRowCount(0);
    _ui->tbCustomBG->setCurrentIndex(QModelIndex());
}

void homescreenconfig::loadBackgroundSection()
{
    _ui->btnReload->hide();
    int days = 0;
    const QStringList saved = _cache->savedList(&days);
    const auto addSavedRows = [this, &saved] {
        // The saved list holds cached paths but the cache is keyed by picture name, so each path
        // is searched for backwards. A path without a match is left out for now; while a load is
        // running, its picture can still arrive through slot_onCacheObtained().
        for (const QString &path : saved) {
            QString found;
            for (auto it = _cache->images().cbegin(); it != _cache->images().cend(); ++it) {
                if (_cache->cachedPath(it.key()) == path) {
                    found = it.key();
                    break;
                }
            }
            if (!found.isNull())
                addBackgroundImageTableItem(found, path);
            else
                qCDebug(lcHomeScreenConfig) << "homescreenconfig::setMode cache in progress, cached_file_path" << path;
        }
    };
    const auto chooseCustom = [this] {
        // setChecked() emits no clicked signal, so the slot is called by hand to show the table
        // and refresh the buttons.
        _ui->rbHomeScrBgCustomBG->setChecked(true);
        on_rbHomeScrBgCustomBG_clicked(true);
    };
    // Four cases follow: a load is running, nothing is saved, the saved pictures are in memory, or
    // they still have to be loaded. Rows already in the table do no harm in any of them, as
    // duplicates are dropped.
    if (_cache->isLoading()) {
        qCDebug(lcHomeScreenConfig) << "homescreenconfig::setMode, cached files exist and cached in map, load them into table now";
        chooseCustom();
        _ui->btnDeleteFile->setEnabled(true);
        addSavedRows();
    } else if (saved.isEmpty()) {
        qCDebug(lcHomeScreenConfig) << "homescreenconfig::setMode, no cached files exist";
        _ui->sbDuration->setValue(14);
        _ui->rbHomeScrBgDefault->setChecked(true);
        on_rbHomeScrBgDefault_clicked(true);
        _ui->btnDeleteFile->setEnabled(false);
        clearTable();
    } else {
        _ui->sbDuration->setValue(days);
        if (!_cache->images().isEmpty()) {
            qCDebug(lcHomeScreenConfig) << "homescreenconfig::setMode, cached files exist and cached in map, load them into table now";
            chooseCustom();
            _ui->btnDeleteFile->setEnabled(true);
            addSavedRows();
        } else {
            qCDebug(lcHomeScreenConfig) << "homescreenconfig::setMode, cached files exist but not cached in map, start loading now";
            chooseCustom();
            _ui->btnDeleteFile->setEnabled(false);
            // The section stays locked until slot_onCacheFinished() opens it. When nothing was
            // started there is no finish to wait for, so it stays usable.
            if (_cache->loadImages(_cache->savedList(), false) > 0)
                _ui->wgHomeScrBG->setEnabled(false);
        }
    }
    if (_backgroundDelegate)
        _refreshTimer.start(100);
}

// Returns false without a change when the name already has a row, so refilling a filled table is
// harmless.
bool homescreenconfig::addBackgroundImageTableItem(const QString &name, const QString &cachedPath)
{
    QTableWidget *table = _ui->tbCustomBG;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (tableName(row) == name) {
            qCDebug(lcHomeScreenConfig) << "homescreenconfig::addBackgroundImageTableItem drop duplicate item" << name
                                        << cachedPath;
            return false;
        }
    }
    qCDebug(lcHomeScreenConfig) << "homescreenconfig::addBackgroundImageTableItem" << name << cachedPath;
    const int row = table->rowCount();
    table->insertRow(row);
    auto *thumbnail = new QLabel;
    thumbnail->setStyleSheet(QStringLiteral("QLabel { background-color : black;}"));
    thumbnail->setFrameShape(QFrame::Panel);
    thumbnail->setFrameShadow(QFrame::Sunken);
    const QImage image = _cache->entry(name).thumbnail;
    // Without a thumbnail the label just stays black.
    if (!image.isNull())
        thumbnail->setPixmap(QPixmap::fromImage(image));
    table->setCellWidget(row, 0, thumbnail);
    auto *item = new QTableWidgetItem(displayName(name));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setData(Qt::WhatsThisRole, name);
    table->setItem(row, 1, item);
    auto *remove = new __homescreenconfig::ItemRemoveWidget;
    connect(remove, &__homescreenconfig::ItemRemoveWidget::sig_removeClicked, this,
            &homescreenconfig::slot_onIemRemoveClicked);
    table->setCellWidget(row, 2, remove);

    QStringList saved = _cache->savedList();
    // During a load the table may hold only some of the saved pictures. The new path is therefore
    // added to the saved list; writing the list from the table would lose the rest.
    if (!cachedPath.isEmpty() && !saved.contains(cachedPath)) {
        saved.append(cachedPath);
        saveList(saved);
    }
    _resizeTimer.start(100);
    return true;
}

void homescreenconfig::saveList()
{
    saveList(QStringList());
}

void homescreenconfig::saveList(const QStringList &cachedPaths)
{
    QStringList paths = cachedPaths;
    // An empty list means "take the rows of the table, in their order". An empty index is thus
    // written only when no row has a cached path.
    if (paths.isEmpty()) {
        for (int row = 0; row < _ui->tbCustomBG->rowCount(); ++row) {
            const QString cached = _cache->cachedPath(tableName(row));
            if (!cached.isEmpty())
                paths.append(cached);
        }
    }
    _cache->writeIndex(paths, _ui->sbDuration->value());
}

void homescreenconfig::on_btnAddFile_clicked(bool)
{
    // A function set in _chooseFiles takes the place of the file dialog.
    const QStringList chosen =
        _chooseFiles ? _chooseFiles(this, lastImageFolder)
                     : QFileDialog::getOpenFileNames(this, tr("Open Files"), lastImageFolder,
                                                     tr("Supported file formats (*.png *.jpg *.jpeg *.bmp)"));
    if (chosen.isEmpty())
        return;
    QStringList toLoad;
    for (const QString &path : chosen) {
        // A picture that already has a thumbnail in the cache goes straight into the table; only
        // the others are loaded.
        if (!_cache->entry(path).thumbnail.isNull())
            addBackgroundImageTableItem(path, _cache->cachedPath(path));
        else
            toLoad.append(path);
        lastImageFolder = QFileInfo(path).absolutePath();
    }
    if (toLoad.isEmpty()) {
        // No load was started, so no finish signal will refresh the buttons.
        slot_refreshTimeout();
        return;
    }
    if (_cache->loadImages(toLoad, true) > 0)
        _ui->wgHomeScrBG->setEnabled(false);
}

void homescreenconfig::slot_onCacheObtained(const QString &name, const QString &cachedPath)
{
    qCDebug(lcHomeScreenConfig) << "homescreenconfig::slot_onCacheObtained" << name << cachedPath;
    addBackgroundImageTableItem(name, cachedPath);
    // A picture that arrives while the default is chosen switches the open section to the custom
    // table. The slot called here keeps the choice locked for as long as the cache is loading.
    if (currentMode() == 2 && _ui->rbHomeScrBgDefault->isChecked()) {
        _ui->rbHomeScrBgCustomBG->setChecked(true);
        on_rbHomeScrBgCustomBG_clicked(true);
    }
}

void homescreenconfig::slot_onCacheFinished()
{
    qCDebug(lcHomeScreenConfig) << "homescreenconfig::slot_onCacheFinished";
    // Without a cache folder the section stays disabled, as the constructor left it.
    _ui->wgHomeScrBG->setEnabled(!_cache->folder().isEmpty());
    // Written before setMode() reads the list back. Saved entries whose pictures did not load have
    // no row and drop out here, so they are not loaded again in a loop.
    saveList(QStringList());
    setMode(currentMode());
}

void homescreenconfig::slot_onIemRemoveClicked(bool)
{
    QTableWidget *table = _ui->tbCustomBG;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, 2) != sender())
            continue;
        // The name is read from the row, so the cache has to be told before the row goes.
        _cache->remove(tableName(row));
        table->removeRow(row);
        break;
    }
    // With the last picture gone there is nothing left to delete or, with the custom choice, to
    // apply; the refresh updates the apply button.
    if (table->rowCount() == 0) {
        _ui->btnDeleteFile->setEnabled(false);
        slot_refreshTimeout();
    }
    saveList(QStringList());
    _resizeTimer.start(100);
}

void homescreenconfig::on_btnDeleteFile_clicked(bool)
{
    // The table has to be empty before saveList() runs below, because an empty argument makes it
    // collect the rows.
    clearTable();
    _ui->btnDeleteFile->setEnabled(false);
    slot_refreshTimeout();
    _cache->clearAll();
    saveList(QStringList());
}

void homescreenconfig::on_btnReload_clicked(bool)
{
    reload();
}

void homescreenconfig::reload()
{
    // While a load is running the table is still being filled, and slot_onCacheFinished() will
    // rebuild the section anyway.
    if (_cache->isLoading())
        return;
    // Refilling only adds rows, so pictures no longer in the saved list would otherwise stay.
    clearTable();
    setMode(currentMode());
}

void homescreenconfig::slot_onCellEntered(int row, int column)
{
    // Scrolling with the wheel moves other rows under the pointer, which must not count as
    // dragging a row.
    if (_wheelScrolling)
        return;
    qCDebug(lcHomeScreenConfig) << "homescreenconfig::slot_onCellEntered" << row << column;
    QTableWidget *table = _ui->tbCustomBG;
    const int current = table->currentRow();
    if (current == row || current < 0)
        return;
    // The partner is the entered row's neighbour on the side of the current row. Going from row 2
    // down to 3 or up to 1 gives 2 both times, so the two rows trade places.
    const int partner = current < row ? row - 1 : row + 1;
    auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 0));
    auto *partnerLabel = qobject_cast<QLabel *>(table->cellWidget(partner, 0));
    if (!label || !partnerLabel)
        return;
    for (int c = 0; c < table->columnCount(); ++c) {
        // takeItem() hands over ownership, so neither item is deleted when the other is put in its
        // cell.
        QTableWidgetItem *a = table->takeItem(row, c);
        QTableWidgetItem *b = table->takeItem(partner, c);
        table->setItem(row, c, b);
        table->setItem(partner, c, a);
    }
    // Thumbnails are cell widgets, not items, so the labels stay where they are and exchange their
    // pixmaps. The remove buttons need no swap because they find their row when clicked.
    const QPixmap pixmap = label->pixmap();
    label->setPixmap(partnerLabel->pixmap());
    partnerLabel->setPixmap(pixmap);
    // Row order is picture order, so a swap is saved at once.
    saveList(QStringList());
}

bool homescreenconfig::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->tbCustomBG->verticalScrollBar() && event->type() == QEvent::Wheel) {
        _wheelScrolling = true;
        // Each wheel event starts the second anew, so the flag falls one second after the last of
        // them.
        _wheelTimer.start(1000);
    }
    return QWidget::eventFilter(watched, event);
}

void homescreenconfig::slot_resetFlags()
{
    _wheelTimer.stop();
    _wheelScrolling = false;
}

void homescreenconfig::resizeToContent()
{
    _resizeTimer.stop();
    QTableWidget *table = _ui->tbCustomBG;
    // Skipped for a hidden table; the columns are then left until another resize is scheduled.
    if (!table->isVisible())
        return;
    table->hide();
    table->resizeColumnsToContents();
    table->setColumnWidth(0, 80);
    // Of the 145 pixels, 80 are the thumbnail column and 65 are left for the rest. A table 500
    // wide gives the name column 355.
    table->setColumnWidth(1, table->width() - 145);
    int height = 40;
    // All rows share the height of the tallest thumbnail in the cache, but at least 40: heights of
    // 30 and 90 give 90, and 30 alone gives 40.
    for (const auto &entry : _cache->images())
        height = qMax(height, entry.thumbnail.height());
    table->verticalHeader()->setMinimumSectionSize(height);
    table->verticalHeader()->setDefaultSectionSize(height);
    table->show();
}

// The rows and cached pictures are kept, so switching back to the custom choice shows them again.
// getBackgroundSetting() ignores them meanwhile.
void homescreenconfig::on_rbHomeScrBgDefault_clicked(bool)
{
    _ui->wgCustomBG->hide();
    slot_refreshTimeout();
    emit sig_settingsChanged();
}

void homescreenconfig::on_rbHomeScrBgCustomBG_clicked(bool)
{
    // Keeps the choice locked when this is called during a load.
    setBackgroundChoiceEnabled(!_cache->isLoading());
    _ui->wgCustomBG->show();
    slot_refreshTimeout();
    emit sig_settingsChanged();
}

BackgroundSetting homescreenconfig::getBackgroundSetting() const
{
    BackgroundSetting setting;
    // A setting without images stands for the default picture, and the apply button turns it into
    // a reset.
    if (!_ui->rbHomeScrBgCustomBG->isChecked())
        return setting;
    setting.duration = _ui->sbDuration->value();
    for (int row = 0; row < _ui->tbCustomBG->rowCount(); ++row) {
        const QString name = tableName(row);
        setting.images.append({QFileInfo(name).fileName(), _cache->entry(name).data});
    }
    return setting;
}

void homescreenconfig::on_btnHomeScrBG_clicked(bool)
{
    _background = getBackgroundSetting();
    if (!_backgroundDelegate)
        return;
    // Going back to the default also empties the cache, the table and the saved list, so the
    // custom pictures are gone afterwards. setMode() then finds nothing saved and selects the
    // default.
    if (_background.images.isEmpty()) {
        _ui->btnReload->hide();
        _cache->clearAll();
        clearTable();
        saveList(QStringList());
        setMode(currentMode());
        _backgroundDelegate->reset();
    } else {
        // The saved list is cut down to the rows before the files of other pictures are deleted,
        // so it does not name files that are gone.
        saveList(QStringList());
        QStringList shown;
        for (int row = 0; row < _ui->tbCustomBG->rowCount(); ++row)
            shown.append(tableName(row));
        for (auto it = _cache->images().cbegin(); it != _cache->images().cend(); ++it) {
            const QString cached = _cache->cachedPath(it.key());
            // Keeps pictures that have a row and passes over those without a cached file; the
            // files of the rest are deleted.
            if (shown.contains(it.key()) || cached.isEmpty())
                continue;
            qCDebug(lcHomeScreenConfig) << "ImageCacheHandler::remove, remove cache file:" << cached
                                        << (_cache->removeCachedFile(cached) ? "true" : "false");
            // Forgotten together with the file, so that cachedPath() does not lead to something
            // deleted.
            _cache->dropCachedPath(it.key());
        }
        _backgroundDelegate->apply(_background);
    }
    _refreshTimer.start(100);
}

void homescreenconfig::on_btnHomeScrBGcancel_clicked(bool)
{
    if (!_backgroundDelegate)
        return;
    _backgroundDelegate->cancel();
    // Tested again because the cancel can lead to a call that takes the delegate away.
    if (_backgroundDelegate)
        _refreshTimer.start(100);
}

// Runs on timer ticks and is also called directly after changes that may affect the buttons.
void homescreenconfig::slot_refreshTimeout()
{
    if (!_backgroundDelegate) {
        _refreshTimer.stop();
        return;
    }
    const UploadState state = _backgroundDelegate->uploadState();
    qCDebug(lcHomeScreenConfig) << "homescreenconfig::slot_refreshTimeout" << state.readyCount << state.waitingCount
                                << state.runningCount;
    // The queue counts lock the choice and keep the timer going, while the other three counts set
    // the buttons. The choice can therefore be locked with nothing to cancel here.
    if (state.queueRunningCount != 0 || state.queueWaitingCount != 0) {
        setBackgroundChoiceEnabled(false);
    } else {
        _refreshTimer.stop();
        if (!_cache->isLoading())
            setBackgroundChoiceEnabled(true);
    }
    Messages *messages = Messages::getInstance();
    const int ready = state.readyCount;
    const int busy = state.runningCount + state.waitingCount;
    QPushButton *apply = _ui->btnHomeScrBG;
    QPushButton *cancel = _ui->btnHomeScrBGcancel;
    if (busy > 0) {
        // With 2 ready, 1 running and 1 waiting, both buttons show (2) and apply stays enabled.
        // With one busy device and none ready, both show plain texts and apply is off.
        if (ready + busy > 1) {
            cancel->setText(withCount(50, busy));
            apply->setText(ready > 0 ? withCount(139, ready) : messages->get(139));
            apply->setEnabled(ready > 0);
        } else {
            apply->setText(messages->get(139));
            apply->setEnabled(false);
            cancel->setText(messages->get(50));
        }
        cancel->show();
        cancel->setEnabled(true);
        // Slows the polling from 100 ms to one second. Testing the interval makes the switch
        // happen once, so direct calls do not keep pushing the next tick back.
        if (_refreshTimer.interval() == 100)
            _refreshTimer.start(1000);
        return;
    }
    cancel->hide();
    // A custom choice without pictures has nothing to send, so it blocks the button even when
    // devices are ready. The default choice needs only a ready device.
    const bool emptyCustom = _ui->rbHomeScrBgCustomBG->isChecked() && _ui->tbCustomBG->rowCount() == 0;
    if (emptyCustom || ready == 0) {
        apply->setText(messages->get(139));
        apply->setEnabled(false);
    } else {
        apply->setText(ready > 1 ? withCount(139, ready) : messages->get(139));
        apply->setEnabled(true);
    }
}

} // namespace homescreenconfig
