#include "platform/resourcelimits.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    Platform::raiseOpenFileLimit();
    QApplication app(argc, argv);
    qDebug() << "ZeloDepot: no tray window is built in yet";
    return 0;
}
