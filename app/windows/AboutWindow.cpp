#include "app/windows/AboutWindow.h"

#include <QAbstractButton>

#include "app/layout/LayoutBuilder.h"
#include "app/layout/WindowLayouts.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/widgets/WindowDragger.h"
#include "resolvers/ControlNames.h"

namespace {
// The title band, by which the frameless window is moved.
constexpr QRect kTitleBand{0, 0, 290, 30};
}  // namespace

AboutWindow::AboutWindow(QWidget* opener) : QDialog(opener, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutWindow"));
    setFixedSize(kAboutWindowSize);
    BuildControls(this, AboutWindowLayout());
    if (opener) {
        move(opener->geometry().center() - rect().center());
    } else {
        move(kStoredWindowPosition);
    }
    new WindowDragger(this, kTitleBand);
    connect(FindControlAs<QAbstractButton>(this, about_window::kOkButton),
            &QAbstractButton::clicked, this, &AboutWindow::AboutWindow_OnOk);
}

void AboutWindow::AboutWindow_OnOk() { CloseWindow(this); }
