/*
 * Filters the window's own mouse events to move it. A left press in the band first asks the window
 * system to do the move; if that is refused, the filter tracks the drag itself until a button is
 * released.
 */
#include "app/widgets/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDragger::WindowDragger(QWidget* window, const QRect& band)
    : QObject(window), m_window(window), m_band(band) {
    window->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (mouse->button() != Qt::LeftButton || !m_band.contains(at)) return false;
            // The window manager moves the window best; where it cannot, we follow the pointer.
            QWindow* handle = m_window->windowHandle();
            // Once the system has taken over, m_dragging stays false and later moves pass through
            // untouched.
            if (handle && handle->startSystemMove()) return true;
            m_dragging = true;
            m_grabOffset = at;
            return true;
        }
        case QEvent::MouseMove: {
            if (!m_dragging) return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Keeps the grabbed point under the pointer: grabbed at (10, 5) with the pointer now
            // at (300, 200) on the screen, the window goes to (290, 195).
            m_window->move(mouse->globalPosition().toPoint() - m_grabOffset);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!m_dragging) return false;
            m_dragging = false;
            return true;
        default:
            return false;
    }
}
