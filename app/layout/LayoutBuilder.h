#pragma once
// Builds a window's controls from its layout table.

#include "app/layout/ControlSpec.h"

class QWidget;

// Creates every control of layout as a child of window (or of the control it names as parent),
// in table order, so that later rows are drawn above earlier ones.
void BuildControls(QWidget* window, Layout layout);
