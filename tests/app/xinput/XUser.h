#pragma once
// A user at the X server: real pointer input through XTest (xdotool), made from a thread of its
// own, so that it arrives whatever the program's one thread is busy with.

#include <QPoint>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class QWidget;

namespace xinput {

// The middle of a control in screen coordinates.
QPoint ScreenPoint(QWidget* control);

// Moves the pointer there and clicks the left button; returns once the server has the events.
bool ClickAt(QPoint point);

struct TimedClick {
    int afterMs;  // from the script's start, not from the previous click
    QPoint point;
};

// Runs the clicks on its own thread, timed from the moment startWhen() holds (polled; it must
// be safe to call from that thread); the destructor waits for the script's end.
class XUser {
  public:
    XUser(std::function<bool()> startWhen, std::vector<TimedClick> script);
    ~XUser();
    XUser(const XUser&) = delete;
    XUser& operator=(const XUser&) = delete;
    bool Done() const { return m_done; }
    bool AllClicked() const { return m_failures == 0; }

  private:
    std::atomic<bool> m_done{false};
    std::atomic<int> m_failures{0};
    std::thread m_thread;
};

// Runs the program's event loop (a real, blocking loop, as QApplication::exec is) until done()
// holds, at most timeoutMs.
bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs);

}  // namespace xinput
