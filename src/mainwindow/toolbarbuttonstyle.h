#pragma once

#include <QString>

// The tool bar's light push-button style (normal, pressed, hover and disabled looks), as one
// style sheet for a single button.
QString lightButtonStyle();
