/*
 * Keeps a tray icon for a program whose window is normally hidden, and turns tray clicks into
 * showing the window or opening a menu. The menu is built for each request and destroyed after it
 * has run. Both a menu choice and an accepted close of the window lead to the application's quit.
 */
#include "depotmainwindow.h"

#include "localUpgradeServer/main/cupgradehandler.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QIcon>
#include <QMenu>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);

    m_pTrayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/32x32.png")), this);
    m_pTrayIcon->setToolTip(tr("Zelo Screen Relay"));
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this, &MainWindow::Actived);
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_pTrayIcon->show();
    else
        qDebug() << "MainWindow: the desktop has no system tray, serving without an icon";

    // The first lookup is what matters here, since the pointer is not used again in this code.
    m_pUpgradeHandler = CUpgradeHandler::getInstance();
}

MainWindow::~MainWindow()
{
    // The icon is a child of the window, but it is deleted here, while the window is still whole.
    // Deleting it also removes it from the window's children, so it is not deleted twice.
    if (m_pTrayIcon) {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            m_pTrayIcon->hide();
        delete m_pTrayIcon;
        m_pTrayIcon = nullptr;
    }
}

void MainWindow::showTrayIconMessage(const QString &title, const QString &message)
{
    if (!m_pTrayIcon || !QSystemTrayIcon::supportsMessages())
        return;
    // A balloon needs a visible icon, and the constructor leaves the icon hidden when no tray was
    // available then.
    m_pTrayIcon->setVisible(true);
    m_pTrayIcon->showMessage(title, message, QSystemTrayIcon::NoIcon, 10000);
}

void MainWindow::Actived(QSystemTrayIcon::ActivationReason reason)
{
    // Other reasons, such as a single click, do nothing.
    switch (reason) {
    case QSystemTrayIcon::Context:
        coustemContextMenu(QCursor::pos());
        break;
    case QSystemTrayIcon::DoubleClick:
        show();
        break;
    default:
        break;
    }
}

void MainWindow::coustemContextMenu(const QPoint &point)
{
    // The separator belongs to the window, not to the menu. A menu does not take ownership of an
    // action added this way, so one separator serves each rebuilt menu.
    if (!m_pMenuSeparatorLine) {
        m_pMenuSeparatorLine = new QAction(this);
        m_pMenuSeparatorLine->setSeparator(true);
    }
    if (!m_pTrayMenu) {
        m_pTrayMenu = new QMenu;
        m_pTrayMenu->setContextMenuPolicy(Qt::CustomContextMenu);
        m_pTrayMenu->addAction(tr("Exit"), this, &MainWindow::_quit);
        m_pTrayMenu->addAction(m_pMenuSeparatorLine);
        m_pTrayMenu->addAction(tr("cancel"), this, &MainWindow::_quit);
        m_pTrayMenu->setMouseTracking(true);
        m_pTrayMenu->setAttribute(Qt::WA_Hover, true);
    }
    // The size is settled before the menu is shown, because its height is needed for the position.
    // With the cursor at y 1060 and a height of 80, the menu opens at y 980.
    m_pTrayMenu->adjustSize();
    // The tray sits at the bottom of the screen: the menu opens above the cursor.
    m_pTrayMenu->exec(point - QPoint(0, m_pTrayMenu->frameGeometry().height()));
    // The menu has no parent, so it must be deleted here; the null pointer makes the next request
    // build a new one.
    delete m_pTrayMenu;
    m_pTrayMenu = nullptr;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The application does not quit on its last window (the tray menu closes it too), so the
    // window's own close ends the program here.
    QMainWindow::closeEvent(event);
    // If the close was ignored, the window stays and the program goes on.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void MainWindow::_quit()
{
    close();
    QCoreApplication::quit();
}
