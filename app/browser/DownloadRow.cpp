/*
 * Shows one download request as a name, a bar, a status text and a single button. Follow ties the
 * row to a request, whose signals then drive UpdateProgress and UpdateState. m_finished is the
 * state they share: once it is set, both ignore the request, and the button changes from
 * cancelling the download to removing the row. Follow clears it again, so a row that has ended can
 * take up a resumed download.
 */
#include "app/browser/DownloadRow.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWebEngineDownloadRequest>

namespace {

// The bar works in int, while byte counts are 64-bit and may not fit, so progress is scaled to
// this many steps.
constexpr int kProgressSteps = 1000;

QLabel* PlainLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // File names and server reasons are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    // Lets the user copy the saved path or the failure reason.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Chromium's reasons are English; the rest of the window speaks Chinese.
// Chromium also reports reasons this Qt has no name for (38: the body was shorter than its
// announced length), so the value is read as Chromium's number, grouped by its tens.
QString ReasonText(int reason) {
    using R = QWebEngineDownloadRequest;
    constexpr int kServerLengthMismatch = 38;
    // Switches on an int rather than the enum, so that the number without an enumerator can have a
    // case of its own.
    switch (reason) {
        case R::FileAccessDenied:
            return QStringLiteral("文件错误：没有写入权限");
        case R::FileNoSpace:
            return QStringLiteral("文件错误：磁盘空间不足");
        case R::FileNameTooLong:
            return QStringLiteral("文件错误：文件名过长");
        case R::FileTooLarge:
            return QStringLiteral("文件错误：文件过大");
        case R::FileVirusInfected:
            return QStringLiteral("文件错误：检测到病毒");
        case R::FileBlocked:
        case R::FileSecurityCheckFailed:
            return QStringLiteral("文件错误：文件被拦截");
        case R::FileTooShort:
        case R::FileHashMismatch:
            return QStringLiteral("文件错误：文件不完整");
        case R::NetworkTimeout:
            return QStringLiteral("网络错误：连接超时");
        case R::NetworkDisconnected:
            return QStringLiteral("网络错误：网络已断开");
        case R::NetworkServerDown:
            return QStringLiteral("网络错误：服务器已关闭连接");
        case R::NetworkInvalidRequest:
            return QStringLiteral("网络错误：无效的请求");
        case R::ServerBadContent:
            return QStringLiteral("服务器错误：没有这个文件");
        case R::ServerUnauthorized:
            return QStringLiteral("服务器错误：需要登录");
        case R::ServerCertProblem:
            return QStringLiteral("服务器错误：证书无效");
        case R::ServerForbidden:
            return QStringLiteral("服务器错误：拒绝访问");
        case R::ServerUnreachable:
            return QStringLiteral("服务器错误：无法连接");
        case kServerLengthMismatch:
            return QStringLiteral("服务器错误：文件不完整");
        case R::UserCanceled:
            return QStringLiteral("已取消");
        default:
            break;
    }
    // Catches reasons without a case above by their group. FileTransientError, for one, is 10,
    // which lies between FileFailed (1) and NetworkFailed (20), so it gets the general file error
    // text.
    if (reason >= R::FileFailed && reason < R::NetworkFailed) return QStringLiteral("文件错误");
    if (reason >= R::NetworkFailed && reason < R::ServerFailed) return QStringLiteral("网络错误");
    if (reason >= R::ServerFailed && reason < R::UserCanceled) return QStringLiteral("服务器错误");
    return QStringLiteral("未知错误");
}

}  // namespace

DownloadRow::DownloadRow(QWebEngineDownloadRequest* request, QWidget* parent)
    : QWidget(parent),
      m_name(PlainLabel(QString(), "fileName", this)),
      m_progress(new QProgressBar(this)),
      m_status(PlainLabel(QString(), "status", this)),
      m_button(new QPushButton(this)) {
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(false);
    m_button->setObjectName(QStringLiteral("rowButton"));
    m_status->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_name, 0, 0);
    // Spans the name and progress rows, while the status below takes both columns so that a long
    // path has the full width to wrap in.
    layout->addWidget(m_button, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(m_progress, 1, 0);
    layout->addWidget(m_status, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);

    connect(m_button, &QPushButton::clicked, this, &DownloadRow::OnButton);
    // Comes last because it writes to the widgets set up above.
    Follow(request);
}

void DownloadRow::Follow(QWebEngineDownloadRequest* request) {
    // Cuts off the previous request, whose late signals would otherwise refresh a row that now
    // shows another one. It may already have been deleted, in which case the pointer is null and
    // its connections are gone.
    if (!m_request.isNull()) disconnect(m_request, nullptr, this, nullptr);
    m_request = request;
    // Must be cleared before the two updates at the end, which return at once for a finished row.
    m_finished = false;
    // Read once, so the request needs its final folder and file name before it is handed to the
    // row.
    m_path = QDir(request->downloadDirectory()).filePath(request->downloadFileName());
    m_name->setText(request->downloadFileName());
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this,
            &DownloadRow::UpdateProgress);
    connect(request, &QWebEngineDownloadRequest::totalBytesChanged, this,
            &DownloadRow::UpdateProgress);
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, &DownloadRow::UpdateState);
    // Both signals lead to the same method; whichever first finds an end state sets m_finished,
    // and the other then changes nothing.
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this,
            &DownloadRow::UpdateState);
    // Signals report only later changes, so the present progress and state are fetched here.
    UpdateProgress();
    UpdateState();
}

void DownloadRow::UpdateProgress() {
    if (m_request.isNull() || m_finished) return;
    const qint64 total = m_request->totalBytes();
    if (total <= 0) {
        m_progress->setRange(0, 0);  // size unknown: a busy bar
        return;
    }
    m_progress->setRange(0, kProgressSteps);
    // Multiplies before dividing, as whole-number division first would give 0 until the end:
    // 3,000,000 of 4,000,000 bytes gives 750 steps.
    m_progress->setValue(static_cast<int>(m_request->receivedBytes() * kProgressSteps / total));
}

void DownloadRow::UpdateState() {
    if (m_request.isNull() || m_finished) return;
    switch (m_request->state()) {
        case QWebEngineDownloadRequest::DownloadRequested:
        case QWebEngineDownloadRequest::DownloadInProgress:
            m_status->setText(QStringLiteral("下载中"));
            m_button->setText(QStringLiteral("取消"));
            // Returns without setting m_finished, so the button still cancels.
            return;
        case QWebEngineDownloadRequest::DownloadCompleted:
            m_status->setText(QStringLiteral("已完成：") + QDir::toNativeSeparators(m_path));
            // A range of 0 to 1 also ends the busy bar, which an unknown size would have left
            // running; value 1 is full, and 0 in the other endings is empty.
            m_progress->setRange(0, 1);
            m_progress->setValue(1);
            break;
        case QWebEngineDownloadRequest::DownloadCancelled:
            m_status->setText(QStringLiteral("已取消"));
            m_progress->setRange(0, 1);
            m_progress->setValue(0);
            break;
        case QWebEngineDownloadRequest::DownloadInterrupted:
            ShowFailure(ReasonText(m_request->interruptReason()));
            // ShowFailure has already marked the row finished and changed the button.
            return;
    }
    m_finished = true;
    m_button->setText(QStringLiteral("移除"));
}

void DownloadRow::ShowFailure(const QString& reason) {
    m_status->setText(QStringLiteral("下载失败：") + reason);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    // Keeps later signals from overwriting the reason. The request itself is not cancelled here.
    m_finished = true;
    m_button->setText(QStringLiteral("移除"));
}

void DownloadRow::OnButton() {
    if (!m_finished) {
        // Only asks the request to stop; the text and button change when its state signal reaches
        // UpdateState.
        if (!m_request.isNull()) m_request->cancel();
        return;
    }
    // The row does not delete itself: the receiver takes it out of its layout and disposes of it.
    emit Removed(this);
}
