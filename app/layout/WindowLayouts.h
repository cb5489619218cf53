#pragma once
// The stored layouts of the program's three windows.

#include "app/layout/ControlSpec.h"

Layout MainWindowLayout();
Layout AboutWindowLayout();
Layout ServiceWindowLayout();

// Sizes of the windows' client areas.
inline constexpr QSize kMainWindowSize{434, 326};
inline constexpr QSize kAboutWindowSize{290, 404};
inline constexpr QSize kServiceWindowSize{189, 140};
// Where the layouts place every window on the screen.
inline constexpr QPoint kStoredWindowPosition{50, 50};
