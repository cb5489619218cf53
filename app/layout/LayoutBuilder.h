#pragma once
// Builds a window's controls from its layout table.

#include "app/layout/ControlSpec.h"
#include "app/toolkit/FindControl.h"

// Creates every control of layout as a child of window (or of the control it names as parent),
// in table order, so that later rows are drawn above earlier ones. Returns them by layout name.
ControlIndex BuildControls(QWidget* window, Layout layout);
