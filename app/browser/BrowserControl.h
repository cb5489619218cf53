#pragma once
// A browser control whose engine (Qt WebEngine, in a library loaded on first use) starts only
// when its address is first written, so that start-up stays as light as a plain widgets window.

#include <QPointer>
#include <QString>
#include <QWidget>

class BrowserControl : public QWidget {
    Q_OBJECT
  public:
    enum class Mode {
        Download,  // the download browser: an http(s) address written becomes a real download
        Page,      // an ordinary view: an address written is navigated to and shown
    };
    BrowserControl(Mode mode, QWidget* parent);
    ~BrowserControl() override;

    // Writing the address makes the control navigate there.
    void SetAddress(const QString& address);
    // True once the engine has been started for this control.
    bool EngineStarted() const;

  private:
    Mode m_mode;
    bool m_started = false;
    QPointer<QWidget> m_view;  // Page mode: the engine's view, created on first use
};
