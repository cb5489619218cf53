#pragma once
// The window-toolkit operations the handlers rely on, over Qt Widgets.

#include <QDialog>
#include <functional>
#include <memory>

#include "text/Text.h"

class QComboBox;
class QWidget;

// Builds a window afresh with load, runs it as a modal dialog and returns once it is closed.
void OpenWindow(const std::function<std::unique_ptr<QDialog>()>& load);
// Closes the window; closing the main window ends the program's loop.
void CloseWindow(QWidget* window);
// Runs the handlers of the events that have queued up, user input held back by an earlier
// network wait included, then returns.
void ProcessPendingEvents();
void SetClipboardText(const Text& text);
// Style 3 is the program's one visual style. The result tells whether it could be applied.
bool ApplyVisualStyle(int style);

int ComboItemCount(QComboBox* combo);
void ComboAddItem(QComboBox* combo, const Text& label);
void ComboClear(QComboBox* combo);

// The layouts are fixed in pixels: their captions are drawn in a font of a fixed pixel size.
void ConfigureProgramFont();

// Lets windows repaint while a network request waits, without running any handler inside
// another: user input stays queued until the request is over, and runs at the next
// ProcessPendingEvents or as soon as the loop around the request would wait (HeldInput.cpp).
void InstallNetWaitHook();

// The control of window named name (layout name, UTF-8); controls of other windows opened
// over it (dialogs are its children) are not searched. nullptr when there is none.
QWidget* FindControl(QWidget* window, const char* name);
template <typename T>
T* FindControlAs(QWidget* window, const char* name) {
    return qobject_cast<T*>(FindControl(window, name));
}
