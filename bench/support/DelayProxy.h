#pragma once
// A TCP proxy on 127.0.0.1 that holds every piece of data for a fixed delay in each direction,
// as a long network path would: one round trip through it costs twice the delay, and a new
// connection costs one round trip more before its first bytes go on (the TCP handshake).

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "support/LoopbackSockets.h"

namespace benchsupport {

class DelayProxy {
  public:
    DelayProxy(int upstreamPort, std::chrono::milliseconds oneWay);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int Port() const { return m_port; }
    // Connections accepted so far (a reused connection is counted once).
    int Connections();

  private:
    class Link;
    void AcceptLoop();

    int m_upstreamPort;
    std::chrono::milliseconds m_delay;
    testsupport::Fd m_listen;
    int m_port = 0;
    std::mutex m_mutex;
    bool m_stopping = false;
    std::vector<std::unique_ptr<Link>> m_links;
    std::thread m_acceptThread;
};

}  // namespace benchsupport
