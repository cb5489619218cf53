#pragma once
// The interface between the app and its browser library (libqelvo_browser.so), which links Qt
// WebEngine and is loaded only when a browser control is first used.

#include <QString>
#include <QUrl>

class QWidget;

class BrowserEngine {
  public:
    virtual ~BrowserEngine() = default;
    // A web view filling parent; owned by parent.
    virtual QWidget* CreateView(QWidget* parent) = 0;
    // Shows url in the view.
    virtual void Navigate(QWidget* view, const QUrl& url) = 0;
    // Downloads url into the user's download folder, with a small indicator of its own that
    // opens beside owner (the window the download belongs to). Needs no view: the engine's
    // download page lives outside every window, so no window of the program changes.
    virtual void Download(QWidget* owner, const QUrl& url) = 0;
};

// The library's one export, qelvo_browser_engine (WebEngineBrowser.h), is of this type; the
// engine it returns lives until the process ends.
using BrowserEngineEntry = BrowserEngine* (*)();
