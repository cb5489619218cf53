/*
 * Reads the X server's clock by a round trip on a private connection. The first call under X11
 * connects and creates a hidden window; each call then touches a property of that window and waits
 * for the notification, which carries the server's time. If the connection fails, at the start or
 * later, it is dropped and further calls return none.
 */
#include "app/toolkit/WindowSystemTime.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
// xcb hands over events allocated with malloc, so they are released with free, not delete.
struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

// An unmapped window on the X server whose property changes are answered with the server's
// time: a zero-length append changes nothing but is stamped like any event.
class XServerClock {
  public:
    XServerClock() {
        int screenNumber = 0;
        m_connection.reset(xcb_connect(nullptr, &screenNumber));
        if (!m_connection || xcb_connection_has_error(m_connection.get())) {
            m_connection.reset();
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get()));
        // Walks to the screen the display name selects; rem counts the screens left, so zero means
        // that there is no such screen.
        for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
        if (!screens.rem) {
            m_connection.reset();
            return;
        }
        m_window = xcb_generate_id(m_connection.get());
        // Without this mask the server would send no property notification, and Now would wait for
        // ever.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection.get(), XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0,
                          0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
    }

    std::optional<std::uint32_t> Now() {
        if (!m_connection) return std::nullopt;
        xcb_change_property(m_connection.get(), XCB_PROP_MODE_APPEND, m_window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        // xcb buffers requests, so this one must be sent before waiting for its answer.
        xcb_flush(m_connection.get());
        while (true) {
            const std::unique_ptr<xcb_generic_event_t, FreeEvent> event(
                xcb_wait_for_event(m_connection.get()));
            if (!event) {  // the server is gone
                m_connection.reset();
                return std::nullopt;
            }
            // The top bit only marks events sent by another client; it is masked off to compare
            // the type. Other events are freed and skipped.
            if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
                return reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
            }
        }
    }

  private:
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    xcb_window_t m_window = 0;
};

}  // namespace

std::optional<std::uint32_t> WindowSystemTimeNow() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    // Built on the first call that gets this far, then reused, so later calls pay only for the
    // round trip.
    static XServerClock clock;
    return clock.Now();
}
