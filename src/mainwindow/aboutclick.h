#pragma once

#include <QPoint>

#include <functional>

class QEvent;

// The click on a label (the tool bar's version, the title bar's logo) that opens the About box:
// a press, then a release, unless the last move of the pointer after the press was outside the
// label. Called from the label's event filter with the filter's own flag and its bounds test;
// answers whether the event was consumed. Presses, releases and double clicks are consumed,
// everything else passes. The box is modal and has no parent.
bool filterAboutClick(QEvent *event, bool &pressOutside, const std::function<bool(const QPoint &)> &isOutside);
