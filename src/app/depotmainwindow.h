#pragma once

#include <QMainWindow>
#include <QSystemTrayIcon>

class CUpgradeHandler;
class QAction;
class QMenu;

// ZeloDepot's window: it stays hidden and carries the tray icon whose menu ends the program. The
// program ends when the window is closed, shown or not (a tray double-click shows it). The task
// handler is looked up here so that its store is restored and its thread runs before the event
// loop starts.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows a balloon on the tray icon for ten seconds when the tray can show one.
    void showTrayIconMessage(const QString &title, const QString &message);

    QSystemTrayIcon *trayIcon() const { return m_pTrayIcon; }

public Q_SLOTS:
    void Actived(QSystemTrayIcon::ActivationReason reason);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Builds the tray menu anew and runs it above point; the menu is gone when it returns.
    void coustemContextMenu(const QPoint &point);
    // A hidden window's close may never reach closeEvent, so the menu entries quit as well.
    void _quit();

    QSystemTrayIcon *m_pTrayIcon = nullptr;
    QMenu *m_pTrayMenu = nullptr;
    QAction *m_pMenuSeparatorLine = nullptr;
    CUpgradeHandler *m_pUpgradeHandler = nullptr;
};
