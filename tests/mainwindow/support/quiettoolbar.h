#pragma once

#include "mainwindow/toolbar.h"

// Periods that keep the bar quiet unless a test drives it.
inline ToolBar::Timing quiet()
{
    ToolBar::Timing timing;
    timing.pollMs = 3600 * 1000;
    timing.updateCheckDelayMs = 3600 * 1000;
    return timing;
}
