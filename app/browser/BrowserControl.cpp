#include "app/browser/BrowserControl.h"

#include <QUrl>

#include "app/browser/BrowserLoader.h"

namespace {

// The download browser acts only on a real web address; result boxes also hold messages such
// as "获取失败！", which must not start the engine or a download. Read as a browser's address
// bar does: a blank, '|', '{}' or a stray '%' is encoded, not a reason to refuse the address.
QUrl DownloadUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return {};
    return url;
}

}  // namespace

BrowserControl::BrowserControl(Mode mode, QWidget* parent) : QWidget(parent), m_mode(mode) {}

BrowserControl::~BrowserControl() = default;

bool BrowserControl::EngineStarted() const { return m_started; }

void BrowserControl::SetAddress(const QString& text) {
    const QUrl url =
        m_mode == Mode::Download ? DownloadUrl(text) : QUrl::fromUserInput(text.trimmed());
    if (m_mode == Mode::Download && url.isEmpty()) return;

    BrowserEngine* engine = LoadBrowserEngine();
    if (engine == nullptr) return;
    m_started = true;
    // The download browser has no view of its own: it is never seen, and a web view inside
    // the window would change the window's native surface.
    if (m_mode == Mode::Download) {
        engine->Download(window(), url);
        return;
    }
    if (m_view.isNull()) m_view = engine->CreateView(this);
    if (!m_view.isNull()) engine->Navigate(m_view, url);
}
