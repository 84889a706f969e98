#include "device/routines/interactivecmdroutinehandler.h"
#include "platform/resourcelimits.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    Platform::raiseOpenFileLimit();
    QApplication app(argc, argv);
    // The tray server watches no device, but its routine-backed timers keep time on the instant
    // routine thread.
    InstantRoutineHandler::instance();
    qDebug() << "ZeloDepot: no tray window is built in yet";
    InstantRoutineHandler::instance()->shutdown();
    return 0;
}
