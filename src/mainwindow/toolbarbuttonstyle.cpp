#include "mainwindow/toolbarbuttonstyle.h"

namespace {

// What the light and split buttons share: their colours in every state and the disabled look.
constexpr char kLightColours[] = "border:2px solid #A0A0A0;color:#231F20;"
                                 "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #F0F0F0,stop:1 #D1D4D4);";
constexpr char kLightPressedColours[] =
    "color:#FFFFFF;background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #64c8ff,stop:1 #32a0fa);";
constexpr char kLightHoverColours[] =
    "color:#FFFFFF;background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #808080,stop:1 #595959);";
constexpr char kLightDisabled[] = "QPushButton:disabled{color:#666666;"
                                  "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #C0C0C0,stop:1 #A0A0A0);}";

// A light-coloured button: normal is the padding and corners of its normal look; stateCorners
// is what the pressed and hover looks set of the corners (nothing keeps the normal ones).
QString lightStyle(const char *normal, const char *stateCorners)
{
    return QStringLiteral("QPushButton{") + QLatin1String(normal) + QLatin1String(kLightColours)
        + QStringLiteral("}QPushButton:pressed{") + QLatin1String(stateCorners) + QLatin1String(kLightPressedColours)
        + QStringLiteral("}QPushButton:hover:!pressed{") + QLatin1String(stateCorners)
        + QLatin1String(kLightHoverColours) + QStringLiteral("}") + QLatin1String(kLightDisabled);
}

} // namespace

QString lightButtonStyle()
{
    return lightStyle("padding:3px 8px 3px 8px;border-radius:4px;", "border-radius:4px;");
}

QString splitLeftButtonStyle()
{
    return lightStyle("padding:3px 4px 3px 4px;border-top-left-radius:4px;border-bottom-left-radius:4px;", "");
}

QString splitRightButtonStyle()
{
    return lightStyle("padding:3px 0px 3px 0px;border-top-right-radius:4px;border-bottom-right-radius:4px;", "");
}

QString darkButtonStyle()
{
    return QStringLiteral(
        "QPushButton{padding:4px 8px 4px 8px;border:2px solid #4b4b4c;border-radius:4px;color:#e6e7e8;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #787878,stop:1 #323232);}"
        "QPushButton:pressed{color:#ffffff;border-radius:4px;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #6eafc8,stop:1 #326989);}"
        "QPushButton:hover:!pressed{color:#ffffff;border-color:#58595b;border-radius:4px;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #404040,stop:1 #101010);}"
        "QPushButton:disabled{color:#444444;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #A0A0A0,stop:1 #888888);}");
}
