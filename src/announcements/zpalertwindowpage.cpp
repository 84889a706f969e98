/*
 * Creates the announcements widget on the first takeWidget() and forwards later commands through a
 * guarded pointer, so a command sent before creation or after the widget's deletion does nothing.
 */
#include "announcements/zpalertwindowpage.h"

#include "announcements/zpalertui.h"

ZpAlertWindowPage::~ZpAlertWindowPage()
{
    if (!_taken)
        delete _page.data();
}

QWidget *ZpAlertWindowPage::takeWidget()
{
    // The pointer is null again once the widget is destroyed, so a later call builds a new one.
    if (!_page)
        _page = new ZpAlertUI;
    _taken = true;
    return _page.data();
}

void ZpAlertWindowPage::activate()
{
    if (_page)
        _page->activate();
}

void ZpAlertWindowPage::startLoadingDevices()
{
    if (_page)
        _page->startLoadingDevices();
}

void ZpAlertWindowPage::stopTimer()
{
    if (_page)
        _page->stopLoadingTimer();
}

void ZpAlertWindowPage::deactivate()
{
    if (_page)
        _page->deactivate();
}

ZpAlertUI *ZpAlertWindowPage::page() const
{
    return _page.data();
}
