#pragma once

#include <QString>

// The tool bar's push-button styles (normal, pressed, hover and disabled looks), each one style
// sheet for a single button.
QString lightButtonStyle();
// The two halves of a split button: the left one rounded on its left, the right one on its right;
// pressing and hovering change only colours.
QString splitLeftButtonStyle();
QString splitRightButtonStyle();
// Dark buttons stand out from the light ones: notices and progress.
QString darkButtonStyle();
