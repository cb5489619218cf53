#include "app/widgets/BrowserControl.h"

#include <QUrl>

#include "app/browser/BrowserEngine.h"
#include "app/toolkit/QtText.h"

namespace {

// The download browser acts only on a real web address; result boxes also hold messages such
// as "获取失败！", which must not start the engine or a download.
QUrl DownloadUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return {};
    return url;
}

}  // namespace

BrowserControl::BrowserControl(Mode mode, QWidget* parent) : QWidget(parent), m_mode(mode) {}

BrowserControl::~BrowserControl() = default;

bool BrowserControl::EngineStarted() const { return !m_view.isNull(); }

void BrowserControl::SetAddress(const Text& address) {
    const QString text = ToQString(address);
    const QUrl url =
        m_mode == Mode::Download ? DownloadUrl(text) : QUrl::fromUserInput(text.trimmed());
    if (m_mode == Mode::Download && url.isEmpty()) return;

    BrowserEngine* engine = LoadBrowserEngine();
    if (engine == nullptr) return;
    if (m_view.isNull()) {
        m_view = engine->CreateView(this);
        if (m_view.isNull()) return;
        // The download browser is never seen, so its view is never shown or painted.
        m_view->setVisible(m_mode == Mode::Page);
    }
    if (m_mode == Mode::Download)
        engine->Download(m_view, url);
    else
        engine->Navigate(m_view, url);
}
