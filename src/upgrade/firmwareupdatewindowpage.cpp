/*
 * Forwards the main window's commands to a page widget that the first takeWidget creates; before
 * that, or once the widget has been deleted, the commands do nothing.
 */
#include "upgrade/firmwareupdatewindowpage.h"

#include "upgrade/firmwareupdateui.h"

FirmwareUpdateWindowPage::~FirmwareUpdateWindowPage()
{
    if (!_taken)
        delete _page.data();
}

QWidget *FirmwareUpdateWindowPage::takeWidget()
{
    // The guarded pointer is null again after the widget is deleted, so a later call makes a new
    // page.
    if (!_page)
        _page = new FirmwareUpdateUI;
    _taken = true;
    return _page.data();
}

void FirmwareUpdateWindowPage::activate()
{
    if (_page)
        _page->init();
}

void FirmwareUpdateWindowPage::startLoadingDevices()
{
    if (_page)
        _page->startLoadingDevices();
}

void FirmwareUpdateWindowPage::stopTimer()
{
    if (_page)
        _page->stopRefreshTimer();
}

void FirmwareUpdateWindowPage::deactivate()
{
    if (_page)
        _page->deactivate();
}

FirmwareUpdateUI *FirmwareUpdateWindowPage::page() const
{
    return _page.data();
}
