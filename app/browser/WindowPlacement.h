#pragma once
// Where a small tool window opens next to the window it belongs to.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window of size beside owner (both frame rectangles, in screen
// coordinates): to its right, else below, to its left or above, each kept inside available (the
// screen's free area); the first of those that does not cover owner, else the one covering the
// least of it.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& available);
