/*
 * Keeps one unowned, process-wide pointer and forwards each message to the box behind it. With a
 * null pointer only the title and text reach the log, not the icon or button.
 */
#include "devicemanager/devicemanagermessagebox.h"

#include <QDebug>

namespace {

DeviceManagerMessageBox *g_box = nullptr;

} // namespace

void DeviceManagerMessageBox::install(DeviceManagerMessageBox *box)
{
    g_box = box;
}

DeviceManagerMessageBox *DeviceManagerMessageBox::installed()
{
    return g_box;
}

void DeviceManagerMessageBox::show(int icon, const QString &title, const QString &text, const QString &button)
{
    if (g_box) {
        g_box->showMessage(icon, title, text, button);
        return;
    }
    qInfo().noquote() << "No message box installed;" << title << "-" << text;
}
