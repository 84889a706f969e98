/*
 * Lets the user pick an upgrade package, shows what it is and gets it ready in the store. btnOk
 * moves forward through the pages of stkMain, and the current page decides what a click does. A
 * package file goes to the package handler, whose answers return through the static callback
 * functions; a package already in the store is read on the spot and fed to the same _onPackageInfo
 * and _onExtractFinished. Both act only while the page that waits for them is showing, so the page
 * has to be switched before the request is made.
 */
#include "upgrade/localupgradeselectdialog.h"

#include "ui_localupgradeselectdialog.h"

#include "core/messages.h"
#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/windowprompter.h"
#include "upgrade/storedpackages.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/loadingframes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

using __LocalUpgradeSelectDialog::StoredPackage;
using __LocalUpgradeSelectDialog::storedPackages;

namespace {

constexpr int SpinnerIntervalMs = 100;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// What each result of the package handler tells the user, by message id. The zip reader's own
// codes are all negative; its failures mean a damaged package or a wrong pass phrase.
struct ResultMessage
{
    int result;
    int messageId;
};
// Cancelled has no row because resultText answers it with an empty text before it looks here.
constexpr ResultMessage ResultMessages[] = {
    {LocalUpgradePackageHandler::NothingToUnpack, 187},
    {LocalUpgradePackageHandler::CannotWrite, 203},
    {LocalUpgradePackageHandler::NotEnoughSpace, 204},
};
constexpr int ZipReaderFailureMessage = 196;
constexpr int UnknownFailureMessage = 45;
constexpr int IncompatiblePackageMessage = 194;

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Type 0 counts as unknown and gives an empty name, so the information page then shows the model
// alone.
QString deviceTypeName(const QString &series)
{
    const int type = DevDef::deviceTypeFromModelName(series);
    return type == 0 ? QString() : DeviceValues::modelDisplayName(type, series);
}

} // namespace

LocalUpgradeSelectDialog::LocalUpgradeSelectDialog(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::LocalUpgradeSelectDialog)
    , _prompter(WindowPrompter::standard())
{
    _ui->setupUi(this);

    for (slideshowwidget *spinner : {_ui->lbProgress, _ui->lbExtractProgress}) {
        for (int i = 0; i < LoadingFrames::kFrameCount; ++i)
            spinner->frames.append(loadingFrames().frame(i));
        // Run once by hand after the frames are in, since the timer fires for the first time only
        // after a full interval.
        spinner->slot_onTimeout();
        spinner->timer.start(SpinnerIntervalMs);
    }
    auto *delegate = new NullItemDelegate(_ui->tbFIleInfo);
    for (int column = 0; column < 4; ++column)
        _ui->tbFIleInfo->setItemDelegateForColumn(column, delegate);

    // Stays off until _takePath or slot_onPackageIndexChanged has something to go on with.
    _ui->btnOk->setEnabled(false);
    connect(_ui->frame_all, &DropableFrame::sig_filePath, this, &LocalUpgradeSelectDialog::on_dropLocalUpgradePackage);
    _ui->wgTaskName->hide();
    _ui->lbTitle->setText(QStringLiteral("Fleet Console - ") + message(182));
    _ui->lbFileInfoMsg->hide();
    connect(_ui->cbFileUrl, &PackageMenuButton::currentIndexChanged, this,
            &LocalUpgradeSelectDialog::slot_onPackageIndexChanged);
    connect(_ui->cbFileUrl, &PackageMenuButton::itemDelete, this, &LocalUpgradeSelectDialog::slot_onPackageDelete);
}

LocalUpgradeSelectDialog::~LocalUpgradeSelectDialog()
{
    // A late answer must not reach a chooser that is gone.
    LocalUpgradePackageHandler *handler = LocalUpgradePackageHandler::getInstance();
    // A running extraction is not cancelled here; it goes on without anyone listening.
    handler->setPackageInfoCallback(nullptr, nullptr);
    handler->setProgressCallback(nullptr, nullptr);
    handler->setFinishedCallback(nullptr, nullptr);
    delete _ui;
}

void LocalUpgradeSelectDialog::_setTitles()
{
    _ui->lbFileInfoMsg->setText(tr("%1 device(s) will be updated to the following firmware package:").arg(deviceCount));
    _ui->gbInfoSummary->setTitle(tr("%1 device(s) will be updated to the following firmware package:").arg(deviceCount));
}

// Rebuilds the list but keeps the choice. With no stored package chosen, selectedPackageFolder
// answers the handler's last target folder, so a package that was just unpacked comes up as the
// chosen one if the list holds it.
void LocalUpgradeSelectDialog::refresh(int count)
{
    _refill(count, selectedPackageFolder());
}

void LocalUpgradeSelectDialog::startOver(int count, const QStringList &deviceModels)
{
    // Replaced even while a request runs, so a read that is still under way is checked against the
    // new devices.
    _deviceModels = deviceModels;
    // A request still running reports into the pages it started from; it ends them itself.
    const bool busy = _ui->stkMain->currentIndex() == PageExtracting
        || (_ui->stkMain->currentIndex() == PageSelect && _ui->stkFileSelect->currentIndex() == SelectReading);
    if (busy) {
        refresh(count);
        return;
    }
    // Each showing is a new choice for other devices: nothing of the last one is offered as made.
    _ui->lbPageTitle->setText(tr("Select File"));
    _ui->stkMain->setCurrentIndex(PageSelect);
    _ui->stkBack->setCurrentIndex(0);
    _ui->stkFileSelect->setCurrentIndex(SelectChoice);
    _ui->leFileUrl->clear();
    _ui->leTaskName->clear();
    _ui->lbSelectFileError->clear();
    // An empty remembered folder matches no package. The button is disabled after the refill,
    // because changing the menu can run slot_onPackageIndexChanged, which may enable it.
    _refill(count, QString());
    _ui->btnOk->setEnabled(false);
}

// One fitting device is enough. With package model "ZB-B8", a device "ZeloBeam-zb-b8" fits since
// case is ignored, while a list holding only "ZeloBeam-ZB-B4" does not.
bool LocalUpgradeSelectDialog::fitsADevice(const QString &packageModel) const
{
    // With nothing to compare, the package is let through rather than refused.
    if (_deviceModels.isEmpty() || packageModel.isEmpty())
        return true;
    // A device reports its model with the family around it ("ZeloBeam-ZB-B8" for "ZB-B8"); one
    // whose model is not known yet may still take the package, which ZeloDepot then decides.
    return std::any_of(_deviceModels.cbegin(), _deviceModels.cend(), [&packageModel](const QString &model) {
        return model.isEmpty() || model.contains(packageModel, Qt::CaseInsensitive);
    });
}

// Fills the menu of stored packages and chooses the one whose folder equals remembered, or none.
// Page 0 of stkFileUrl, with the plain path field, is for an empty store; page 1 has the menu. The
// other methods tell the two ways of choosing apart by that page index.
void LocalUpgradeSelectDialog::_refill(int count, const QString &remembered)
{
    _ui->lbFileInfoMsg->setText(tr("%1 device(s) will be updated to the following firmware package.").arg(count));
    _ui->gbInfoSummary->setTitle(tr("%1 device(s) will be updated to the following firmware package:").arg(count));
    _ui->btnOk->setText(message(139));
    // Kept for _setTitles and for the refresh after a deletion, which have no count of their own.
    deviceCount = count;

    const QList<StoredPackage> packages = storedPackages();
    if (packages.isEmpty()) {
        _ui->stkFileUrl->setCurrentIndex(0);
        _ui->cbFileUrl->clear();
        return;
    }
    _ui->stkFileUrl->setCurrentIndex(1);
    _ui->cbFileUrl->clear();
    int match = -1;
    for (qsizetype i = 0; i < packages.size(); ++i) {
        const StoredPackage &package = packages.at(i);
        const qint64 megabytes = getDiskFreeSpaceInGB(LocalUpgradePackageHandler::folderSize(package.folder));
        // Some filesystems record no creation time; the last change then stands in for it.
        const QString created = QFileInfo(package.folder).birthTime().isValid()
            ? QFileInfo(package.folder).birthTime().toString(QStringLiteral("yyyy/MM/dd"))
            : QFileInfo(package.folder).lastModified().toString(QStringLiteral("yyyy/MM/dd"));
        // The folder goes in as the item's own text, which _chosenFolder reads back, and the
        // second argument is the label. The arg calls bind to the literal alone, so a "%1" inside
        // a package name is left as it is.
        _ui->cbFileUrl->addItem(package.folder,
                                package.info.package_name + QStringLiteral(" (%1 MB) - %2").arg(megabytes).arg(created));
        if (match < 0 && !remembered.isEmpty() && package.folder == remembered)
            match = int(i);
    }
    if (match >= 0) {
        _ui->cbFileUrl->setCurrentIndex(match);
    } else {
        // The text has to be emptied along with the index: without a chosen item, _chosenPath
        // takes whatever the menu shows as the path of a package file.
        _ui->cbFileUrl->setCurrentIndex(-1);
        _ui->cbFileUrl->setText(QString());
    }
}

QString LocalUpgradeSelectDialog::taskName() const
{
    return _ui->leTaskName->text();
}

// Before anything is accepted this may be the folder of a mere information request; after a
// finished extraction it is the folder the package was unpacked into.
QString LocalUpgradeSelectDialog::selectedPackageFolder() const
{
    switch (_ui->stkFileUrl->currentIndex()) {
    case 0:
        return LocalUpgradePackageHandler::getInstance()->targetFolder();
    case 1:
        return _storedPackageChosen() ? _chosenFolder() : LocalUpgradePackageHandler::getInstance()->targetFolder();
    default:
        return QString();
    }
}

bool LocalUpgradeSelectDialog::_storedPackageChosen() const
{
    return _ui->stkFileUrl->currentIndex() == 1 && _ui->cbFileUrl->currentIndex() >= 0;
}

// Empty when no item is chosen or the menu has no layout yet.
QString LocalUpgradeSelectDialog::_chosenFolder() const
{
    const int index = _ui->cbFileUrl->currentIndex();
    return _ui->cbFileUrl->layout && index >= 0 ? _ui->cbFileUrl->layout->itemText(index) : QString();
}

// Path of a package file still to be unpacked. It is empty for a stored package, so callers have
// to ask _storedPackageChosen first.
QString LocalUpgradeSelectDialog::_chosenPath() const
{
    if (_ui->stkFileUrl->currentIndex() == 0)
        return _ui->leFileUrl->text();
    return _storedPackageChosen() ? QString() : _ui->cbFileUrl->text();
}

// The table is searched before the sign is looked at, because its codes are negative too: -555
// gives message 203, -3 is not listed and gives 196, and a positive 7 gives 45. Success and a
// cancel have no text.
QString LocalUpgradeSelectDialog::resultText(int result)
{
    if (result == 0 || result == LocalUpgradePackageHandler::Cancelled)
        return QString();
    const auto *found = std::find_if(std::begin(ResultMessages), std::end(ResultMessages),
                                     [result](const ResultMessage &m) { return m.result == result; });
    if (found != std::end(ResultMessages))
        return message(found->messageId);
    return message(result < 0 ? ZipReaderFailureMessage : UnknownFailureMessage);
}

void LocalUpgradeSelectDialog::_showError(int result)
{
    // A cancel was the user's own doing: whatever the text said stays.
    if (result != LocalUpgradePackageHandler::Cancelled)
        _ui->lbSelectFileError->setText(resultText(result));
}

// The count is of entries and the percentage is of the current entry, not of the package. Index 4
// of 12 with 500 of 2000 bytes done gives "(5/12)" and "25.0 %".
QString LocalUpgradeSelectDialog::progressText(int entryCount, int entryIndex, qint64 entrySize, qint64 entryDone)
{
    // An empty entry is written as soon as it is begun.
    double percent = entrySize > 0 ? double(entryDone) / double(entrySize) * 100.0 : 100.0;
    percent = std::clamp(percent, 0.0, 100.0);
    return message(206) + QStringLiteral(" (%1/%2)\n\n").arg(entryIndex + 1).arg(entryCount)
        + QStringLiteral("%1 %").arg(percent, 3, 'f', 1, QLatin1Char(' '));
}

// Shows sizes in whole MiB, rounded down: 1572864 bytes are 1.5 MiB and give 1, and less than
// 1048576 bytes gives 0. A negative size counts as 0.
qint64 LocalUpgradeSelectDialog::getDiskFreeSpaceInGB(qint64 bytes)
{
    const qint64 megabytes = bytes > 0 ? bytes / (1024 * 1024) : 0;
    qDebug() << "getDiskFreeSpaceInGB drive space: " << megabytes << "MB";
    return megabytes;
}

// ---- Choosing ---------------------------------------------------------------------------------

void LocalUpgradeSelectDialog::on_btnFileSelect_clicked(bool)
{
    // An empty answer leaves the earlier choice as it was.
    const QString path = _prompter->openFileName(this, message(59),
                                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                 message(185));
    if (!path.isEmpty())
        _takePath(path);
}

void LocalUpgradeSelectDialog::on_dropLocalUpgradePackage(const QString &path)
{
    // Behind the information or extraction page the choice must stay what is shown and unpacked.
    if (path.isEmpty() || _ui->stkMain->currentIndex() != PageSelect
        || _ui->stkFileSelect->currentIndex() != SelectChoice)
        return;
    _takePath(path);
}

// Common end of the file dialog and of a drop. The path goes into the field of the page in use,
// which is where _chosenPath looks for it.
void LocalUpgradeSelectDialog::_takePath(const QString &path)
{
    if (_ui->stkFileUrl->currentIndex() == 0) {
        _ui->leFileUrl->setText(path);
    } else {
        // Dropping the chosen item first makes the text count as a file path instead of as the
        // label of a stored package.
        _ui->cbFileUrl->setCurrentIndex(-1);
        _ui->cbFileUrl->setText(path);
    }
    // Set after the menu, because its change signal can write the task name and the button from
    // the text it still had.
    _ui->leTaskName->setText(fileNameOf(path));
    _ui->lbSelectFileError->clear();
    _ui->btnOk->setEnabled(true);
}

void LocalUpgradeSelectDialog::slot_onPackageIndexChanged(int index)
{
    qDebug() << "LocalUpgradeSelectDialog::slot_onPackageIndexChanged" << index;
    // Without an item the text is either a path taken by _takePath or empty, and an empty one
    // leaves nothing to go on with.
    if (index < 0) {
        const QString text = _ui->cbFileUrl->text();
        _ui->leTaskName->setText(text.isEmpty() ? QString() : fileNameOf(text));
        _ui->btnOk->setEnabled(!text.isEmpty());
        return;
    }
    // Read again from the folder, as _refill gives the menu only the folder and a label.
    LocalUpgradeHelperFunc::PackageInfoXmlValue info;
    if (LocalUpgradeHelperFunc::getPackageInfoXmlValue(_chosenFolder() + QStringLiteral("/info.xml"), &info)) {
        _ui->leTaskName->setText(info.package_name);
        _ui->btnOk->setEnabled(true);
    }
}

void LocalUpgradeSelectDialog::slot_onPackageDelete(const QString &folder)
{
    qDebug().noquote() << "LocalUpgradeSelectDialog::slot_onPackageDelete" << '"' + folder + '"';
    const QList<StoredPackage> packages = storedPackages();
    const auto found = std::find_if(packages.cbegin(), packages.cend(),
                                    [&folder](const StoredPackage &p) { return p.folder == folder; });
    // The menu can be older than the store. A folder that is no longer listed is neither asked
    // about nor deleted.
    if (found == packages.cend())
        return;
    const LocalUpgradeHelperFunc::PackageInfoXmlValue &info = found->info;
    // Series and model are filled in by one arg call with two values, which replaces both in a
    // single pass; chained calls would also expand a "%2" that came in with the series.
    const QString text = message(78) + QStringLiteral("\n\n") + message(298) + QStringLiteral(": ") + info.package_name
        + QStringLiteral("\n") + tr("Applicable Model") + QStringLiteral(": %1 %2\n").arg(info.series, info.model)
        + tr("Version") + QStringLiteral(": %1\n").arg(info.sw_version) + tr("File size")
        + QStringLiteral(": %1 MB").arg(getDiskFreeSpaceInGB(LocalUpgradePackageHandler::folderSize(folder)));
    // The button texts are looked up in Qt's own translation context, so they read like those of
    // its standard dialogs.
    const bool yes = _prompter->question(CustomWindow::instance(), QStringLiteral("Zelo Fleet Console"), text,
                                         QCoreApplication::translate("QPlatformTheme", "&Yes"),
                                         QCoreApplication::translate("QPlatformTheme", "&No"));
    if (!yes)
        return;
    LocalUpgradePackageHandler::clearFolder(folder);
    // If the deleted folder was the chosen one, _refill finds no match for it and leaves nothing
    // chosen.
    refresh(deviceCount);
}

// ---- Buttons ----------------------------------------------------------------------------------

void LocalUpgradeSelectDialog::on_btnOk_clicked(bool)
{
    LocalUpgradePackageHandler *handler = LocalUpgradePackageHandler::getInstance();
    switch (_ui->stkMain->currentIndex()) {
    case PageSelect: {
        if (_ui->stkFileSelect->currentIndex() == SelectReading)
            return;
        // Off until the answer is in: _onPackageInfo enables it on success, and _stayOnSelect
        // decides after a failure.
        _ui->btnOk->setEnabled(false);
        _ui->lbSelectFileError->clear();
        // The reading page is set even though nothing is waited for, because _onPackageInfo
        // ignores an answer that arrives on another page.
        if (_storedPackageChosen()) {
            // Already unpacked: its information is read here and now.
            _ui->stkFileSelect->setCurrentIndex(SelectReading);
            const QString folder = _chosenFolder();
            LocalUpgradeHelperFunc::PackageInfoXmlValue value;
            if (!LocalUpgradeHelperFunc::getPackageInfoXmlValue(folder + QStringLiteral("/info.xml"), &value)) {
                _onPackageInfo(LocalUpgradePackageHandler::NothingToUnpack, nullptr);
                return;
            }
            LocalUpgradePackageHandler::PackageInfo info;
            info.package_id = value.package_id;
            info.package_name = value.package_name;
            info.series = value.series;
            info.model = value.model;
            info.sw_version = value.sw_version;
            info.sw_edition = value.entry_list.isEmpty() ? QString() : value.entry_list.constFirst().sw_edition;
            // Here the size is that of the unpacked folder, and extracted_size keeps its 0, so
            // _onPackageInfo falls back to this value for _packageBytes.
            info.package_size = LocalUpgradePackageHandler::folderSize(folder);
            _onPackageInfo(0, &info);
            return;
        }
        const QString path = _chosenPath();
        if (path.isEmpty())
            return;
        _ui->stkFileSelect->setCurrentIndex(SelectReading);
        // A cancel left over from an earlier request would turn this answer into a cancelled one.
        _cancelRequested = false;
        handler->setPackageInfoCallback(&LocalUpgradeSelectDialog::packageInfoCallback, this);
        handler->extractPackageInfo(path, LocalUpgradePackageHandler::packagePassPhrase());
        return;
    }
    case PageInformation: {
        // Nothing is left to unpack. The extraction page is set only because _onExtractFinished
        // does nothing on any other page.
        if (_storedPackageChosen()) {
            _ui->btnOk->setEnabled(false);
            _ui->stkMain->setCurrentIndex(PageExtracting);
            _ui->stkBack->setCurrentIndex(0);
            _onExtractFinished(0);
            return;
        }
        const QString path = _chosenPath();
        if (path.isEmpty())
            return;
        qDebug().noquote() << "LocalUpgradeSelectDialog::on_btnOk_clicked extract" << '"' + path + '"';
        _ui->lbPageTitle->setText(tr("Extracting the firmware package..."));
        _ui->btnOk->setEnabled(false);
        _ui->stkMain->setCurrentIndex(PageExtracting);
        _ui->stkBack->setCurrentIndex(0);
        // The bar's running sum starts afresh; index -1 means that no entry has been reported yet,
        // so the first one adds nothing to it.
        _entriesDone = 0;
        _lastEntryIndex = -1;
        _lastEntrySize = 0;
        _ui->pbExtract->setValue(0);
        _cancelRequested = false;
        handler->setProgressCallback(&LocalUpgradeSelectDialog::extractProgressCallback, this);
        handler->setFinishedCallback(&LocalUpgradeSelectDialog::extractFinishedCallback, this);
        // The empty target lets the handler name the folder after the package id it has just read.
        // That id belongs to this path because a drop is ignored while the information page is
        // showing.
        handler->extractPackage(path, LocalUpgradePackageHandler::packagePassPhrase(), QString());
        emit extractBegin();
        return;
    }
    default:
        return;
    }
}

// The chosen path or package is kept and the button enabled, so the same choice can be confirmed
// again at once.
void LocalUpgradeSelectDialog::_backToSelect()
{
    _ui->btnOk->setText(message(205));
    _ui->btnOk->setEnabled(true);
    _ui->lbPageTitle->setText(tr("Select File"));
    _ui->stkMain->setCurrentIndex(PageSelect);
    _ui->stkBack->setCurrentIndex(0);
    _ui->stkFileSelect->setCurrentIndex(SelectChoice);
}

void LocalUpgradeSelectDialog::on_btnBack_clicked(bool)
{
    if (_ui->stkMain->currentIndex() == PageInformation)
        _backToSelect();
}

void LocalUpgradeSelectDialog::on_btnCancel_clicked(bool)
{
    // While a request runs the chooser stays open and its pages stay put; they change when the
    // answer arrives. On the other pages it closes at once.
    const int main = _ui->stkMain->currentIndex();
    const bool reading = main == PageSelect && _ui->stkFileSelect->currentIndex() == SelectReading;
    if (main == PageExtracting || reading) {
        // The handler answers -557, which ends the request like any other answer.
        _cancelRequested = true;
        // The request may have finished just before this call, with its answer of 0 still on the
        // way. The flag set above makes the receiving method treat that answer as a cancel too.
        LocalUpgradePackageHandler::getInstance()->cancelExtract();
        return;
    }
    emit reject();
    hide();
}

// ---- Answers of the package handler -----------------------------------------------------------

void LocalUpgradeSelectDialog::packageInfoCallback(void *context, int result,
                                                   const LocalUpgradePackageHandler::PackageInfo *info)
{
    static_cast<LocalUpgradeSelectDialog *>(context)->_onPackageInfo(result, info);
}

void LocalUpgradeSelectDialog::extractProgressCallback(void *context, int entryCount, int entryIndex,
                                                       qint64 entrySize, qint64 entryDone)
{
    static_cast<LocalUpgradeSelectDialog *>(context)->_onExtractProgress(entryCount, entryIndex, entrySize, entryDone);
}

void LocalUpgradeSelectDialog::extractFinishedCallback(void *context, int result)
{
    static_cast<LocalUpgradeSelectDialog *>(context)->_onExtractFinished(result);
}

void LocalUpgradeSelectDialog::_onPackageInfo(int result, const LocalUpgradePackageHandler::PackageInfo *info)
{
    qDebug() << "LocalUpgradeSelectDialog::packageInfoCallback" << result;
    // An answer that comes when nobody is reading any more must not change the page.
    if (_ui->stkMain->currentIndex() != PageSelect || _ui->stkFileSelect->currentIndex() != SelectReading)
        return;
    // Reads the flag and clears it in one step, so the cancel counts for this answer alone.
    if (std::exchange(_cancelRequested, false)) {
        result = LocalUpgradePackageHandler::Cancelled;
        info = nullptr;
    }
    // Success without any information is shown as NothingToUnpack; 0 would give an empty error
    // text.
    if (result != 0 || !info) {
        _showError(result != 0 ? result : LocalUpgradePackageHandler::NothingToUnpack);
        // A cancelled read may be asked again; a failed one would only fail the same way.
        _stayOnSelect(result == LocalUpgradePackageHandler::Cancelled);
        return;
    }
    if (!fitsADevice(info->model)) {
        // Every entry of the task would fail on the device; better said before anything starts.
        _ui->lbSelectFileError->setText(message(IncompatiblePackageMessage));
        _stayOnSelect(false);
        return;
    }
    _ui->lbPageTitle->setText(tr("Firmware Update"));
    _setTitles();
    _ui->btnOk->setText(message(139));
    _ui->stkMain->setCurrentIndex(PageInformation);
    // stkBack stands at 1 only on the information page, the one page on which on_btnBack_clicked
    // does anything.
    _ui->stkBack->setCurrentIndex(1);
    _ui->lbInfoPackage->setText(info->package_name);
    _ui->lbInfoModel->setText(tr("Applicable Model") + QStringLiteral(": %1 %2").arg(deviceTypeName(info->series), info->model));
    _ui->lbInfoVersion->setText(tr("Version") + QStringLiteral(": ") + info->sw_version);
    _ui->lbInfoSize->setText(tr("File size") + QStringLiteral(": ")
                             + QStringLiteral("%1 MB").arg(getDiskFreeSpaceInGB(info->package_size)));
    // The bar of the whole package counts unpacked bytes; a stored package needs no bar.
    _packageBytes = info->extracted_size > 0 ? info->extracted_size : info->package_size;
    _ui->btnOk->setEnabled(true);
}

// For a read that ended without a usable package. stkMain is on PageSelect already, so only the
// inner stack goes back, and an error text set by the caller stays.
void LocalUpgradeSelectDialog::_stayOnSelect(bool mayRetry)
{
    _ui->lbPageTitle->setText(tr("Select File"));
    _ui->stkFileSelect->setCurrentIndex(SelectChoice);
    _ui->btnOk->setText(message(205));
    // Without a retry the button waits for another choice, which enables it again.
    _ui->btnOk->setEnabled(mayRetry);
}

void LocalUpgradeSelectDialog::_onExtractProgress(int entryCount, int entryIndex, qint64 entrySize, qint64 entryDone)
{
    _ui->lbExtractProgressMsg->setText(progressText(entryCount, entryIndex, entrySize, entryDone));
    // A new index means the entry before it is complete, so its whole size is added once. With
    // entries of 100 and 300 bytes, the first report of the second one brings _entriesDone to 100.
    if (entryIndex != _lastEntryIndex) {
        if (_lastEntryIndex >= 0)
            _entriesDone += _lastEntrySize;
        _lastEntryIndex = entryIndex;
    }
    _lastEntrySize = entrySize;
    // Without a known total the bar stays where it is, which also avoids a division by zero.
    if (_packageBytes > 0) {
        // With 100 bytes from finished entries, 150 of the current one and 400 in all, the share
        // is 0.625, and a maximum of 100 gives 62. The share is clamped because the total may be
        // the smaller package size, used when the unpacked size is unknown.
        const double share = double(_entriesDone + std::clamp(entryDone, qint64(0), entrySize)) / double(_packageBytes);
        _ui->pbExtract->setValue(int(std::clamp(share, 0.0, 1.0) * _ui->pbExtract->maximum()));
    }
}

void LocalUpgradeSelectDialog::_onExtractFinished(int result)
{
    if (_ui->stkMain->currentIndex() != PageExtracting)
        return;
    // A package unpacked whole before the cancel arrived stays in the store for next time.
    if (std::exchange(_cancelRequested, false))
        result = LocalUpgradePackageHandler::Cancelled;
    // Done before the signals, so receivers find the chooser back on its first page, and an error
    // text is set on the page that is then showing.
    _backToSelect();
    emit extractEnd();
    if (result == 0) {
        // Sent before hiding; a receiver can ask selectedPackageFolder and taskName for the
        // result. Any failure other than a cancel keeps the chooser open.
        emit accept();
        hide();
    } else if (result == LocalUpgradePackageHandler::Cancelled) {
        emit reject();
        hide();
    } else {
        _showError(result);
    }
}
