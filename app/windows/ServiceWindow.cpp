#include "app/windows/ServiceWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "app/browser/BrowserControl.h"
#include "app/layout/LayoutBuilder.h"
#include "app/layout/WindowLayouts.h"

ServiceWindow::ServiceWindow(const Settings& settings, QWidget* opener)
    : QDialog(opener, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_pageAddress(settings.makerServer + QStringLiteral("/guanz.htm")) {
    setObjectName(QStringLiteral("ServiceWindow"));
    setWindowTitle(QStringLiteral("客服窗口"));
    setFixedSize(kServiceWindowSize);
    BuildControls(this, ServiceWindowLayout());
    m_ui = FindServiceWindowControls(this);
    m_ui.contactLabel->setText(m_ui.contactLabel->text() + settings.contact);
    if (opener) {
        move(opener->geometry().center() - rect().center());
    } else {
        move(kStoredWindowPosition);
    }
}

void ServiceWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_pageOpened) return;
    m_pageOpened = true;
    // After the window is on the screen: the engine's first start takes a moment.
    QTimer::singleShot(0, this, &ServiceWindow::OpenServicePage);
}

void ServiceWindow::OpenServicePage() {
    // Closed before its page was due: the engine need not start for it.
    if (!isVisible()) return;
    m_ui.servicePage->SetAddress(m_pageAddress);
}

void ServiceWindow::keyPressEvent(QKeyEvent* event) {
    // Only the title bar closes this window: Esc does nothing here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
