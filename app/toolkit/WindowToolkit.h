#pragma once
// The window operations the handlers rely on, over Qt Widgets.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// Builds a window afresh with load, runs it as a modal dialog and returns once it is closed.
void OpenWindow(const std::function<std::unique_ptr<QDialog>()>& load);
// Closes the window; closing the main window ends the program's loop.
void CloseWindow(QWidget* window);
void SetClipboardText(const QString& text);
// Style 3 is the program's one visual style. The result tells whether it could be applied.
bool ApplyVisualStyle(int style);

// The layouts are fixed in pixels: their captions are drawn in a font of a fixed pixel size.
void ConfigureProgramFont();
