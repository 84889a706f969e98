#include "mainwindow/customwindow.h"

#include "mainwindow/localupgradestateprovider.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {

CustomWindow *g_window = nullptr;

} // namespace

CustomWindow::CustomWindow(QWidget *parent)
    : QWidget(parent)
{
    g_window = this;
}

CustomWindow::~CustomWindow()
{
    // Dialogs opened later must not find a window that is gone.
    if (g_window == this)
        g_window = nullptr;
}

CustomWindow *CustomWindow::instance()
{
    return g_window;
}

void CustomWindow::closeAppLater(int msec)
{
    QTimer::singleShot(qMax(0, msec), this, &CustomWindow::closeApp);
}

void CustomWindow::closeApp()
{
    qDebug() << "CustomWindow::closeApp";
    if (LocalUpgradeStateProvider *upgrades = LocalUpgradeStateProvider::installed())
        upgrades->reset();
    QCoreApplication::quit();
}
