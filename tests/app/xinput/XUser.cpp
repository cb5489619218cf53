#include "XUser.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

namespace xinput {

QPoint ScreenPoint(QWidget* control) { return control->mapToGlobal(control->rect().center()); }

bool ClickAt(QPoint point) {
    // No --sync: it waits for a motion that never comes when the pointer is there already. The
    // server runs XTest requests in order, so the click lands where the pointer was moved.
    const std::string command = "xdotool mousemove " + std::to_string(point.x()) + " " +
                                std::to_string(point.y()) + " click 1";
    return std::system(command.c_str()) == 0;
}

XUser::XUser(std::function<bool()> startWhen, std::vector<TimedClick> script)
    : m_thread([this, startWhen = std::move(startWhen), script = std::move(script)] {
          const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
          while (!startWhen() && std::chrono::steady_clock::now() < patience) {
              std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
          const auto start = std::chrono::steady_clock::now();
          for (const TimedClick& click : script) {
              std::this_thread::sleep_until(start + std::chrono::milliseconds(click.afterMs));
              if (!ClickAt(click.point)) ++m_failures;
          }
          m_done = true;
      }) {}

XUser::~XUser() { m_thread.join(); }

bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer timer;
    timer.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() > timeoutMs) loop.quit();
    });
    poll.start(10);
    if (!done()) loop.exec();
    return done();
}

}  // namespace xinput
