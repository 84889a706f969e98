#pragma once

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>

// Menus run modally (QMenu::exec), so a test looks at an open one from a timer that fires inside
// the menu's own event loop. inspect gets the open popup menu (null when none opened) and may
// close it; whatever it leaves open is closed after it returns, and a menu still open after
// timeoutMs is closed too, so no test hangs on a menu. The timers die with the probe.
class MenuProbe final
{
public:
    explicit MenuProbe(std::function<void(QMenu *)> inspect, int timeoutMs = 5000)
    {
        _inspectTimer.setSingleShot(true);
        QObject::connect(&_inspectTimer, &QTimer::timeout, [this, inspect] {
            QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            inspected = true;
            inspect(menu);
            if (menu && menu->isVisible())
                menu->close();
        });
        _inspectTimer.start(0);
        _guardTimer.setSingleShot(true);
        QObject::connect(&_guardTimer, &QTimer::timeout, [this] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                timedOut = true;
                popup->close();
            }
        });
        _guardTimer.start(timeoutMs);
    }

    bool inspected = false;
    bool timedOut = false;

private:
    QTimer _inspectTimer;
    QTimer _guardTimer;
};
