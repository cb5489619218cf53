#pragma once
// Input made while a control was disabled never reaches it. A network wait holds input back
// (HeldInput.cpp) until after the handler that disabled the control has enabled it again, so
// clicks on a greyed button would otherwise each run once it is enabled. Input events carry the
// window system's time of the user's action; the control notes that clock's time whenever it is
// enabled again, and drops mouse-button, wheel and key input stamped no later than that.

class QWidget;

void DropInputMadeWhileDisabled(QWidget* control);
