/*
 * Creates the sub-pages of the device manager page by kind and loads them with the devices of a
 * request. The constructor registers the object as provider of pages and dialogs and sets the hub
 * table's factory; the destructor withdraws them. Pages are created empty, and a later prepare
 * call fills them and returns false when the page type or the devices do not fit the kind.
 */
#include "desksubpageprovider.h"

#include <memory>

#include "announcements/zplivehubdevicelistui.h"
#include "content/homescreenconfigui.h"
#include "content/slideshow.h"
#include "credentials/moderatorcredentialsui.h"
#include "device/device.h"
#include "pages/devicesettings/devicesetting.h"

namespace {

// What the signage page asks of a group's type choice, answered by the device manager page's own.
class SignageTypeSelection final : public Slideshow::MultiTypeSelectionDelegate
{
public:
    // Takes ownership of the choice and dereferences it without a check, so it must not be null.
    explicit SignageTypeSelection(DMSignageTypeChoice *choice) : _choice(choice) {}
    ~SignageTypeSelection() override = default;
    Q_DISABLE_COPY_MOVE(SignageTypeSelection)

    int selectedDeviceType() override { return _choice->selectedType(); }

private:
    const std::unique_ptr<DMSignageTypeChoice> _choice;
};

} // namespace

// The registrations hold a raw pointer to this object, so it must outlive the use of them.
DeskSubPageProvider::DeskSubPageProvider()
{
    DMSubPageProvider::setInstance(this);
    DeviceSettingDialogProvider::setInstance(this);
    DMHubTable::setFactory(&ZpLiveHubDeviceListUI::create);
}

// Each registration is cleared only if it is still the one made here, so a provider or factory set
// later stays in place.
DeskSubPageProvider::~DeskSubPageProvider()
{
    if (DMSubPageProvider::instance() == this)
        DMSubPageProvider::setInstance(nullptr);
    if (DeviceSettingDialogProvider::instance() == this)
        DeviceSettingDialogProvider::setInstance(nullptr);
    if (DMHubTable::factory() == &ZpLiveHubDeviceListUI::create)
        DMHubTable::setFactory(nullptr);
}

QWidget *DeskSubPageProvider::createSubPage(int kind, QWidget *parent)
{
    switch (kind) {
    case e_DeviceSettings:
        return new DeviceSetting(parent);
    case e_Credentials:
        return new ModeratorCredentialsUI(parent);
    case e_HomeScreenConfig:
        return new homescreenconfigui(parent);
    case e_Signage: {
        // The one playlist page of the program, shown over the device manager page.
        Slideshow *page = Slideshow::getInstance();
        // A second request moves the same page to the new parent instead of making another. It is
        // hidden so that it does not appear before it is opened.
        page->setParent(parent);
        page->hide();
        return page;
    }
    default:
        return nullptr;
    }
}

// Wraps a single device in a request whose other fields keep their defaults, so both overloads
// share one set of rules.
bool DeskSubPageProvider::prepareSubPage(int kind, QWidget *page, Device *device)
{
    DMSubPageRequest request;
    request.kind = kind;
    request.device = device;
    return prepareSubPage(page, request);
}

bool DeskSubPageProvider::prepareSubPage(QWidget *page, const DMSubPageRequest &request)
{
    switch (request.kind) {
    case e_DeviceSettings: {
        // The cast gives null for a null page as well as for another type, so a mismatched page is
        // refused before it is touched.
        auto *settings = qobject_cast<DeviceSetting *>(page);
        if (!settings)
            return false;
        // Modes 1 and 2 are the sleep timer and the blue-light filter of a list.
        if (request.mode == 0) {
            if (!request.device)
                return false;
            settings->init(request.device);
            return true;
        }
        // The other modes work on the list only and ignore the single device.
        if (request.devices.isEmpty())
            return false;
        settings->initBulk(request.devices, request.mode, request.caption);
        return true;
    }
    case e_Credentials: {
        // Mode 0 the moderator credentials, 1 the RFID login list; of one device or a list.
        auto *credentials = qobject_cast<ModeratorCredentialsUI *>(page);
        if (!credentials)
            return false;
        // A single device takes precedence: if it is set, the list is not looked at.
        if (request.device) {
            credentials->openForDevice(request.device, request.mode);
            return true;
        }
        if (request.devices.isEmpty())
            return false;
        credentials->openForDevices(request.devices, request.mode);
        return true;
    }
    case e_Signage: {
        auto *signage = qobject_cast<Slideshow *>(page);
        if (!signage)
            return false;
        // Uploads report through the devices' preferred handlers.
        if (request.device)
            return signage->openForDevice(request.device, Device::e_PreferredHandler) == 0;
        // The page reports success as 0, which becomes true here. An empty list is refused before
        // the page is asked.
        return !request.devices.isEmpty()
            && signage->openForDevices(request.devices, request.caption, Device::e_PreferredHandler) == 0;
    }
    case e_HomeScreenConfig: {
        // Layout options and background together, over every listed device.
        auto *homeScreen = qobject_cast<homescreenconfigui *>(page);
        // Only the list counts here. A request with just the single device set is refused, so a
        // caller with one device has to put it in the list.
        if (!homeScreen || request.devices.isEmpty())
            return false;
        // Option and multi-device mode are set before the devices are handed over.
        homeScreen->setOption(3);
        homeScreen->setMultiDeviceMode(true);
        homeScreen->setDevices(request.devices);
        return true;
    }
    default:
        return false;
    }
}

// The wrapper owns the choice and passes to the page with it, so the caller must not delete the
// choice afterwards. A null choice removes the delegate instead of wrapping null, which the
// wrapper could not answer for.
void DeskSubPageProvider::setSignageTypeChoice(DMSignageTypeChoice *choice)
{
    Slideshow::getInstance()->setMultiTypeSelectionDelegate(choice ? new SignageTypeSelection(choice) : nullptr);
}

QDialog *DeskSubPageProvider::createDialog(int kind, QWidget *parent)
{
    return createStandardDialog(kind, parent);
}
