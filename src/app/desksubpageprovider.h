#pragma once

#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicesettings/devicesettingdialogprovider.h"

// The pages the device manager page opens over itself, its hub table, and the dialogs the
// settings page runs, as this program has them. It installs itself for its lifetime; it must exist before the device
// manager page is made, because the page makes its sub-pages when it is constructed. A kind that
// is not built yet gives null, so its opener does nothing. GUI thread only.
class DeskSubPageProvider final : public DMSubPageProvider, public DeviceSettingDialogProvider
{
public:
    DeskSubPageProvider();
    ~DeskSubPageProvider() override;
    Q_DISABLE_COPY_MOVE(DeskSubPageProvider)

    QWidget *createSubPage(int kind, QWidget *parent) override;
    bool prepareSubPage(int kind, QWidget *page, Device *device) override;
    bool prepareSubPage(QWidget *page, const DMSubPageRequest &request) override;
    // The choice goes to the one signage page, which owns it from then on.
    void setSignageTypeChoice(DMSignageTypeChoice *choice) override;

    QDialog *createDialog(int kind, QWidget *parent) override;
};
