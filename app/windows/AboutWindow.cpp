/*
 * Builds the dialog in its constructor: size, controls, position, dragging, then the button's
 * handler. The controls must exist before they are looked up and bound.
 */
#include "app/windows/AboutWindow.h"

#include <QPushButton>

#include "app/layout/LayoutBuilder.h"
#include "app/layout/WindowLayouts.h"
#include "app/toolkit/HandlerTable.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/widgets/WindowDragger.h"
#include "app/windows/WindowControls.h"

namespace {
// The title band, by which the frameless window is moved.
constexpr QRect kTitleBand{0, 0, 290, 30};
}  // namespace

AboutWindow::AboutWindow(QWidget* opener) : QDialog(opener, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutWindow"));
    setFixedSize(kAboutWindowSize);
    BuildControls(this, AboutWindowLayout());
    if (opener) {
        // Subtracting the window's own centre turns the opener's centre into a top-left corner. It
        // relies on the fixed size set above.
        move(opener->geometry().center() - rect().center());
    } else {
        move(kStoredWindowPosition);
    }
    // The window is the dragger's parent and deletes it.
    new WindowDragger(this, kTitleBand);
    const AboutWindowControls ui = FindAboutWindowControls(this);
    const Binding table[] = {{ui.okButton, UserSignal::Clicked, [this] { OnOk(); }}};
    ConnectTable(this, table);
}

void AboutWindow::OnOk() { CloseWindow(this); }
