/*
 * Drives the panel that creates or edits a device through a stack of settings, progress, duplicate
 * and finish pages. open fills the form, and the OK button acts by the current page. A new device
 * is queued as an add, whose result leads to the finish page or, when its ID is already stored, to
 * the duplicate page, where a replace changes the stored device instead. An edit queues its change
 * and closes without waiting. _device, _isNew and the two pending requests carry the state between
 * these steps. Both requests call back into this panel, so they must be detached before it goes.
 */
#include "pages/devicemanager/deviceui.h"

#include <QHostAddress>
#include <QTimer>

#include "core/messages.h"
#include "device/device.h"
#include "devicemanager/duphandler.h"
#include "pages/devicemanager/dm.h"
#include "ui_deviceui.h"
#include "widgets/loadingframes.h"
#include "widgets/maskedinput.h"

using Info = Device::DeviceInfo;

namespace {

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

const QString SenderName = QStringLiteral("DeviceUI");

// Whether the typed address can be a device's: an IPv4 address that one host answers on.
// Loopback stays allowed, as simulated devices live there.
bool isDeviceAddress(const QString &text)
{
    QHostAddress address;
    // IPv6 text parses as well, so the protocol is checked apart from the parsing.
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    return address != QHostAddress(QHostAddress::AnyIPv4) && !address.isBroadcast() && !address.isMulticast();
}

} // namespace

DeviceUI::DeviceUI(DM *page, QWidget *parent)
    : QWidget(parent)
    , _form(std::make_unique<Ui::DeviceUI>())
    , _page(page)
{
    _form->setupUi(this);
    // The 0 places of the mask are optional digits, so it lets 999 or an empty part through;
    // isDeviceAddress judges the text when OK is pressed.
    _form->lineEdit_ip->setInputMask(QStringLiteral("000.000.000.000"));
    MaskedInput::typeFromStartWhileEmpty(_form->lineEdit_ip);
    _form->lineEdit_name->setMaxLength(NameLength);
    _form->lineEdit_description->setMaxLength(DescriptionLength);
    // Both callbacks are static functions that get this panel as an untyped context.
    // finishedRequest casts it back, so the context must be a DeviceUI and nothing else.
    _addCallback = {&DeviceUI::requestResultCallback, this};
    _replaceCallback = {&DeviceUI::requestResultCallback2, this};

    slideshowwidget *spinner = _form->lbProgress;
    for (int i = 0; i < LoadingFrames::kFrameCount; ++i)
        spinner->frames.append(loadingFrame(i));
    // Run once by hand, as the timer's first tick comes only after SpinnerFrameMs.
    spinner->slot_onTimeout();
    spinner->timer.start(SpinnerFrameMs);
}

DeviceUI::~DeviceUI()
{
    // No result may reach a panel that is gone; a new device nobody added goes with it.
    if (_pendingAdd)
        std::exchange(_pendingAdd, {})->cancel();
    // A replace is not cancelled, unlike an add: only its report to this panel is cut off.
    if (_pendingReplace)
        _pendingReplace->completion = {};
    // _device is already null when onAddResult or dropNewDevice has let go of it, and deleting
    // null does nothing. In edit mode the device is not the panel's and stays.
    if (_isNew)
        delete _device.data();
}

int DeviceUI::currentPage() const
{
    return _form->stkMain->currentIndex();
}

// The group box shows and writes this one value. open, applyNew and applyEdit must all take the
// index from here, or a text read from one field would be written to the other.
int DeviceUI::groupField() const
{
    return _page->isHubMode() ? Info::e_Device_ZpLiveHub : Info::e_Device_Group;
}

QString DeviceUI::chosenGroupText() const
{
    // Index -1 and the blank entry at index 0 differ: the first returns the text read by open, so
    // a device in several groups keeps them, while the second returns an empty text and so takes
    // the device out of its group.
    if (_form->comboBox_group->currentIndex() < 0)
        return _openedGroupText;
    return _form->comboBox_group->currentText();
}

void DeviceUI::open(bool isNew, Device *device)
{
    const QStringList names = _page->groupNames();
    _isNew = isNew;
    _device = device;
    _openedGroupText = device ? device->getInfo(groupField()) : QString();
    _form->lbGroup->setText(_page->isHubMode() ? tr("Hub") : message(55));

    QComboBox *groups = _form->comboBox_group;
    groups->clear();
    // The blank entry stands for no group. An empty _openedGroupText finds it at index 0, so a
    // device without a group still has a current entry.
    groups->addItem(QString());
    groups->addItems(names);
    // A device in several groups matches no entry: nothing is current, and an apply without a
    // new choice keeps its groups.
    groups->setCurrentIndex(groups->findText(_openedGroupText, Qt::MatchExactly | Qt::MatchCaseSensitive));

    const QString description = device ? device->getInfo(Info::e_Device_Description) : QString();
    const QString ip = device ? device->getInfo(Info::e_Device_IP) : QString();
    if (isNew) {
        _form->label->hide();
        _form->lineEdit_name->hide();
        _form->lineEdit_name->clear();
    } else {
        const bool online = device && device->isOnline();
        _form->label->setText(message(324));
        _form->label->show();
        _form->lineEdit_name->show();
        _form->lineEdit_name->setText(device ? device->getInfo(Info::e_Device_Name) : QString());
        // The name is changed by a command to the device itself, not by the change request that
        // carries the other fields, so it can be edited only while the device is online.
        _form->lineEdit_name->setEnabled(online);
        const QPointer<QLineEdit> focus = online ? _form->lineEdit_name : _form->lineEdit_description;
        // The timer is bound to this panel and the field is held by a QPointer, so the delayed
        // call neither runs after the panel is gone nor touches a deleted field.
        QTimer::singleShot(FocusDelayMs, this, [focus] {
            if (focus)
                focus->setFocus();
        });
    }
    _form->lineEdit_description->setText(description);
    _form->lineEdit_ip->setText(ip);
    showPage(e_SettingsPage);
}

// Sets title, height and buttons from _isNew, _device and the pending requests, so callers must
// update these first. applyNew, for example, stores _pendingAdd before it shows the progress page,
// or the cancel button would be hidden there.
void DeviceUI::showPage(int page)
{
    _form->stkMain->setCurrentIndex(page);
    const bool online = _device && _device->isOnline();
    switch (page) {
    case e_SettingsPage:
    case e_ProgressPage: {
        _form->frame_all->setFixedHeight(_isNew ? 210 : 230);
        if (_isNew) {
            _form->label_Title->setText(tr("Create New Device"));
        } else {
            QString title = tr("Edit Device") + QStringLiteral(" - [") +
                            (_device ? _device->getInfo(Info::e_Device_ID) : QString()) + QStringLiteral("]");
            if (!online)
                title += QStringLiteral(" ") + message(2);
            _form->label_Title->setText(title);
        }
        const bool settings = page == e_SettingsPage;
        _form->btn_ok->setVisible(settings);
        _form->btn_ok->setText(message(139));
        // Settings can always be cancelled, progress only while a new device's add is pending.
        // During a replace _pendingReplace is set and the button is hidden.
        _form->btn_cancel->setVisible(settings || (_isNew && _pendingAdd && !_pendingReplace));
        _form->lbAddAnother->hide();
        break;
    }
    case e_DuplicatePage:
        _form->frame_all->setFixedHeight(250);
        _form->label_Title->setText(tr("Duplicate Device Found"));
        _form->btn_ok->show();
        _form->btn_ok->setText(tr("Replace"));
        _form->btn_cancel->show();
        _form->lbAddAnother->hide();
        break;
    case e_FinishPage:
        _form->frame_all->setFixedHeight(210);
        _form->btn_ok->show();
        _form->btn_ok->setText(tr("Done"));
        _form->btn_cancel->hide();
        _form->lbAddAnother->show();
        break;
    default:
        break;
    }
}

void DeviceUI::warn(const QString &text)
{
    _page->showEditorWarning(this, text);
}

void DeviceUI::warnRefused()
{
    warn(_page->refusedRequestText());
}

void DeviceUI::on_btn_ok_clicked()
{
    switch (currentPage()) {
    case e_SettingsPage: {
        const QString ip = _form->lineEdit_ip->text().trimmed();
        // Checked here for new and edited devices alike; applyNew and applyEdit rely on it and do
        // not check the form of the address again.
        if (!isDeviceAddress(ip)) {
            warn(message(87));
            return;
        }
        if (_isNew)
            applyNew(ip);
        else
            applyEdit(ip);
        break;
    }
    case e_DuplicatePage:
        replaceStored();
        break;
    case e_FinishPage:
        Q_EMIT myClose(SenderName, true);
        _page->ui_defferRefreshDeviceList();
        break;
    default:
        break;
    }
}

// Writes the typed values into the new device and queues it. On a refusal the settings page stays
// and _device is kept, so OK can be pressed again.
void DeviceUI::applyNew(const QString &ip)
{
    if (!_device)
        return;
    // Comes before the setInfo calls, so an address already in use leaves the new device
    // untouched.
    if (_page->containsDeviceIp(ip)) {
        warn(message(330));
        return;
    }
    _device->setInfo(Info::e_Device_Description, _form->lineEdit_description->text());
    _device->setInfo(Info::e_Device_IP, ip);
    _device->setInfo(groupField(), chosenGroupText());
    const DeviceManager::pResult request = _page->requestAddDevice(_device);
    if (!request) {
        warnRefused();
        return;
    }
    request->completion = _addCallback;
    _pendingAdd = request;
    showPage(e_ProgressPage);
}

void DeviceUI::applyEdit(const QString &ip)
{
    if (!_device)
        return;
    // An unchanged address is the device's own and would be found as taken, so only a changed one
    // is looked up.
    if (ip != _device->getInfo(Info::e_Device_IP) && _page->containsDeviceIp(ip)) {
        warn(message(330));
        return;
    }
    const QString name = _form->lineEdit_name->text();
    if (name != _device->getInfo(Info::e_Device_Name)) {
        // The access question runs its own event loop: the device may go meanwhile.
        const QPointer<Device> device = _device;
        const Device::AuthResultEx access = Device::requestSettingsAccess(device.data(), Device::e_BindToNextOperation);
        if (!device) {
            Q_EMIT myClose(SenderName, false);
            return;
        }
        // Any other status skips the name alone; description, address and group are still applied
        // below.
        if (access.status == 0) {
            // A blank name ends the whole apply: the old name is put back in the field and the
            // panel stays open with nothing else sent.
            if (device->isOnline() && name.trimmed().isEmpty()) {
                warn(message(328));
                _form->lineEdit_name->setText(device->getInfo(Info::e_Device_Name));
                return;
            }
            const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(1);
            // Without the write right the user only gets a status message, and the rest of the
            // edit goes on.
            if (device->deviceOptCtrl() & DeviceOptCtrl::WriteRight) {
                if (handler)
                    handler->setDeviceName(name);
            } else {
                _page->ui_showStatusMessage(message(79) + QStringLiteral(", ") + message(44), true);
            }
        }
    }
    // The typed values go into a clone, so a refused request leaves the device's own description,
    // address and group as they were.
    const DeviceManager::pDeviceChanges changes(_device->info()->clone());
    changes->setValue(Info::e_Device_Description, _form->lineEdit_description->text());
    changes->setValue(Info::e_Device_IP, ip);
    changes->setValue(groupField(), chosenGroupText());
    // Only the refusal is looked at. The accepted request gets no completion, so the panel closes
    // without knowing its outcome.
    if (!_page->requestChangeDevice(_device, changes)) {
        warnRefused();
        return;
    }
    Q_EMIT myClose(SenderName, true);
}

void DeviceUI::replaceStored()
{
    if (!_device) {
        // Only a refused replace gets here without its device, and that keeps the device.
        return;
    }
    // Picked the same way as in onAddResult, so the device changed here is the one described on
    // the duplicate page.
    const DeviceManager::pDuplicateList duplicates = _DupHandler::duplicateListOf(_device);
    Device *stored = duplicates && !duplicates->isEmpty() ? duplicates->constFirst() : nullptr;
    if (!stored) {
        warnRefused();
        return;
    }
    // Starting from the stored device's values keeps its own ID in the change; the new entry only
    // lends the fields copied below.
    const DeviceManager::pDeviceChanges changes(stored->info()->clone());
    for (int index : {int(Info::e_Device_IP), int(Info::e_Device_Group), int(Info::e_Device_Description)})
        changes->setValue(index, _device->getInfo(index));
    // The change is queued before the new device goes, so a refusal loses nothing typed.
    const DeviceManager::pResult request = _page->requestChangeDevice(stored, changes);
    if (!request) {
        warnRefused();
        return;
    }
    dropNewDevice();
    request->completion = _replaceCallback;
    // Stored before showPage, which reads it to hide the cancel button.
    _pendingReplace = request;
    showPage(e_ProgressPage);
}

void DeviceUI::dropNewDevice()
{
    if (Device *device = _device.data()) {
        // Cleared at once: the object lives on until the event loop deletes it, and no later step
        // may take it for the current entry meanwhile.
        _device = nullptr;
        // It may be in the middle of reporting the event that brought the duplicate.
        device->deleteLater();
    }
}

void DeviceUI::on_btn_cancel_clicked()
{
    // exchange empties the member before cancel runs, so code reached from cancel finds no add
    // pending. The request is cancelled before its device is dropped below.
    if (_pendingAdd)
        std::exchange(_pendingAdd, {})->cancel();
    // An edited device belongs to the list, not to the panel, so only a new one is dropped.
    if (_isNew)
        dropNewDevice();
    Q_EMIT myClose(SenderName, false);
}

void DeviceUI::on_btnBack_clicked(bool)
{
    // The entry has been told the ID of the device at the first address; applied again, maybe to
    // another address, it must be checked again rather than added under that ID. A fresh entry
    // takes the typed values when it is applied.
    if (_isNew && _device) {
        dropNewDevice();
        _device = _page->createDevice();
    }
    // showPage and not open, which would overwrite the fields with the values of the fresh, still
    // unfilled device.
    showPage(e_SettingsPage);
}

void DeviceUI::on_lbAddAnother_linkActivated(const QString &)
{
    // Each way to the finish page has already let go of the previous device, so open may overwrite
    // _device without losing one.
    open(true, _page->createDevice());
}

// The common head of both result callbacks: it turns the context back into the panel and lets go
// of the request named by the member pointer, _pendingAdd or _pendingReplace. It returns null when
// context or result is missing, and the callers then do nothing.
DeviceUI *DeviceUI::finishedRequest(void *context, DeviceManager::Result *result, DeviceManager::pResult DeviceUI::*pending,
                                    const char *name)
{
    auto *panel = static_cast<DeviceUI *>(context);
    if (!panel || !result)
        return nullptr;
    qDebug() << name << result->code;
    // Dropped before the code is acted on: what follows may queue the next request.
    (panel->*pending).reset();
    return panel;
}

void DeviceUI::requestResultCallback(void *context, DeviceManager::Result *result)
{
    if (DeviceUI *panel = finishedRequest(context, result, &DeviceUI::_pendingAdd, "DeviceUI::requestResultCallback"))
        panel->onAddResult(result->code);
}

void DeviceUI::requestResultCallback2(void *context, DeviceManager::Result *result)
{
    if (DeviceUI *panel = finishedRequest(context, result, &DeviceUI::_pendingReplace, "DeviceUI::requestResultCallback2"))
        panel->onReplaceResult(result->code);
}

void DeviceUI::onAddResult(int code)
{
    if (code == DeviceManager::e_Done) {
        // The manager holds the device now.
        _device = nullptr;
        // The label is shared by all outcomes and may still be red from an earlier failure, as the
        // add-another link uses the same panel again.
        _form->lbFinishMsg->setStyleSheet(QString());
        _form->lbFinishMsg->setText(message(239));
        showPage(e_FinishPage);
        return;
    }
    // The new device is kept in this case: replaceStored reads its values and duplicates, and
    // going back or cancelling drops it.
    if (code == DeviceManager::e_DeviceIdExists && _device) {
        const DeviceManager::pDuplicateList duplicates = _DupHandler::duplicateListOf(_device);
        const Device *stored = duplicates && !duplicates->isEmpty() ? duplicates->constFirst() : nullptr;
        if (stored) {
            _form->gbDuplicateSummary->setTitle(stored->getInfo(Info::e_Device_ID));
            _form->lbDuplicateDesc->setText(tr("Description") + QStringLiteral(": ") +
                                            stored->getInfo(Info::e_Device_Description));
            _form->lbDuplicateGroup->setText(message(55) + QStringLiteral(": ") + stored->getInfo(Info::e_Device_Group));
            _form->lbDuplicateIp->setText(tr("IP Address") + QStringLiteral(": ") + stored->getInfo(Info::e_Device_IP));
        }
        showPage(e_DuplicatePage);
        return;
    }
    // A refused add deletes its device in the manager.
    _device = nullptr;
    _form->lbFinishMsg->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    _form->lbFinishMsg->setText(message(242));
    showPage(e_FinishPage);
}

void DeviceUI::onReplaceResult(int code)
{
    if (!_isNew) {
        Q_EMIT myClose(SenderName, code == DeviceManager::e_Done);
        return;
    }
    // The new entry was dropped when the replace was queued, so a failure also ends on the finish
    // page. Done gives message 240 in the default colour, any other code message 243 in red.
    const bool done = code == DeviceManager::e_Done;
    _form->lbFinishMsg->setStyleSheet(done ? QString() : QStringLiteral("color: rgb(255, 0, 0);"));
    _form->lbFinishMsg->setText(message(done ? 240 : 243));
    showPage(e_FinishPage);
}
