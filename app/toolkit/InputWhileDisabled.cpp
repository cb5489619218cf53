/*
 * An event filter, owned by the control it watches, compares two readings of one clock: when the
 * control was last enabled, and the stamp on each input event. Input stamped at or before the
 * enabling is swallowed before the control sees it. Until a first enabling has been timed,
 * everything passes.
 */
#include "app/toolkit/InputWhileDisabled.h"

#include <QEvent>
#include <QInputEvent>
#include <QWidget>
#include <optional>

#include "app/toolkit/WindowSystemTime.h"

namespace {

bool IsUserAction(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
    }
}

class InputWhileDisabledFilter : public QObject {
  public:
    explicit InputWhileDisabledFilter(QWidget* control) : QObject(control), m_control(control) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_control) return false;
        if (event->type() == QEvent::EnabledChange) {
            // EnabledChange comes for both directions; only the change to enabled sets the limit.
            if (m_control->isEnabled()) m_enabledAt = WindowSystemTimeNow();
            return false;
        }
        if (!m_enabledAt || !IsUserAction(event->type())) return false;
        const auto stamp =
            static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
        // True ends the event here: enabled at 5000, a click stamped 4990 is dropped and one
        // stamped 5001 goes through.
        return NotLaterThan(stamp, *m_enabledAt);
    }

  private:
    QWidget* m_control;
    std::optional<std::uint32_t> m_enabledAt;  // none: never disabled, or no clock
};

}  // namespace

void DropInputMadeWhileDisabled(QWidget* control) {
    if (control) new InputWhileDisabledFilter(control);
}
