#include "mainwindow/toolbarbuttonstyle.h"

QString lightButtonStyle()
{
    return QStringLiteral(
        "QPushButton{padding:3px 8px 3px 8px;border:2px solid #A0A0A0;border-radius:4px;color:#231F20;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #F0F0F0,stop:1 #D1D4D4);}"
        "QPushButton:pressed{color:#FFFFFF;border-radius:4px;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #64c8ff,stop:1 #32a0fa);}"
        "QPushButton:hover:!pressed{color:#FFFFFF;border-radius:4px;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #808080,stop:1 #595959);}"
        "QPushButton:disabled{color:#666666;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #C0C0C0,stop:1 #A0A0A0);}");
}
