#include "app/windows/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/layout/LayoutBuilder.h"
#include "app/layout/Pictures.h"
#include "app/layout/WindowLayouts.h"
#include "app/toolkit/QtText.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/widgets/HyperlinkBox.h"
#include "app/widgets/WindowDragger.h"
#include "app/windows/WindowControls.h"
#include "net/NetSettings.h"

namespace {
// The header band, by which the frameless window is moved.
constexpr QRect kHeaderBand{0, 0, 434, 61};
}  // namespace

MainWindow::MainWindow(const Settings& settings, PlayUrlTable& table)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_settings(settings),
      m_table(table),
      m_changba{FromQString(settings.playInfoService), FromQString(settings.siteValue),
                FromQString(settings.clientId)} {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Qelvo视频助手"));
    const QIcon icon(QString::fromUtf8(pictures::kMeipai));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(46, 46, 46));
    setPalette(palette);
    setFixedSize(kMainWindowSize);
    move(kStoredWindowPosition);

    BuildControls(this, MainWindowLayout());
    m_ui = FindMainWindowControls(this);
    m_controls.emplace(this);
    m_ui.shareBox->setText(settings.changbaSample);
    m_ui.shareBox->setCursorPosition(0);
    m_ui.meipaiInputBox->setPlainText(settings.meipaiSample);
    m_ui.kuaishouInputBox->setPlainText(settings.kuaishouSample);
    m_ui.makerLink->SetTarget(QUrl(settings.makerServer));
    new WindowDragger(this, kHeaderBand);
    BindHandlers();
}

void MainWindow::paintEvent(QPaintEvent*) {
    // Read and scaled once, at the first paint: start-up decodes no picture before the window
    // is on the screen.
    if (m_background.size() != size()) {
        m_background = QPixmap::fromImage(
            QImage(QString::fromUtf8(pictures::kBackground))
                .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    if (m_createdRun) return;
    m_createdRun = true;
    // From the loop once the window has been painted, so that it is on the screen while the
    // notice reads, and start-up loads nothing of the network layer.
    QTimer::singleShot(0, this, &MainWindow::OnCreated);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted() || m_closed) return;
    m_closed = true;
    // A request under way (the notice, a fetch) must not keep the closing program waiting.
    CancelAllTransfers();
    emit closed();
}

void MainWindow::OnCreated() {
    ApplyVisualStyle(3);
    ShowNotice();
}
