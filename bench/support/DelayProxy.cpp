/*
 * Relays bytes between clients and a loopback port, holding each piece for a set time. The accept
 * loop opens an upstream connection per client and wraps the pair in a Link, which runs one
 * DelayLine each way. In each line a reader thread queues pieces with due times and a writer
 * thread sends them in order. Teardown goes from the accept thread to the links, and within a link
 * from the sockets to the threads.
 */
#include "support/DelayProxy.h"

#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <string>

namespace benchsupport {

namespace {

using Clock = std::chrono::steady_clock;

// One direction: a reader stamps each piece with the time it may go on, a writer sends it then.
// An empty piece stands for the end of the stream, passed on as a half close. Nothing goes on
// before notBefore + delay.
class DelayLine {
  public:
    DelayLine(int from, int to, std::chrono::milliseconds delay, Clock::time_point notBefore)
        : m_from(from), m_to(to), m_delay(delay), m_notBefore(notBefore) {
        m_reader = std::thread([this] { ReadLoop(); });
        m_writer = std::thread([this] { WriteLoop(); });
    }
    // The flag and the notify wake only the writer's waits. A reader blocked in recv needs its
    // socket shut down first, which Link's destructor does.
    ~DelayLine() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_ready.notify_all();
        m_reader.join();
        m_writer.join();
    }

  private:
    void Push(std::string piece) {
        {
            std::lock_guard lock(m_mutex);
            // With a delay of 25 ms and notBefore at 50 ms, a piece read at 1 ms is due at 75 and
            // one read at 60 is due at 85. Due times never decrease along the queue, so the front
            // is always the next to send.
            m_queue.push_back({std::max(Clock::now(), m_notBefore) + m_delay, std::move(piece)});
        }
        m_ready.notify_all();
    }
    void ReadLoop() {
        char buffer[65536];
        for (;;) {
            const ssize_t n = recv(m_from, buffer, sizeof buffer, 0);
            if (n <= 0) return Push({});
            Push(std::string(buffer, static_cast<std::size_t>(n)));
        }
    }
    void WriteLoop() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_ready.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            const Clock::time_point due = m_queue.front().due;
            // New pieces also wake this wait, but its predicate looks only at the stop flag, so
            // the writer keeps waiting until the front piece is due.
            if (m_ready.wait_until(lock, due, [this] { return m_stopping; })) return;
            std::string piece = std::move(m_queue.front().data);
            m_queue.pop_front();
            // Sending may block; without the unlock the reader could not queue meanwhile, and
            // later pieces would be stamped too late.
            lock.unlock();
            const bool end = piece.empty();
            if (end || !testsupport::WriteAll(m_to, piece.data(), piece.size())) {
                // Closes only the sending side, so the opposite direction can still deliver its
                // data.
                shutdown(m_to, SHUT_WR);
                return;
            }
            lock.lock();
        }
    }

    struct Piece {
        Clock::time_point due;
        std::string data;
    };
    int m_from, m_to;
    std::chrono::milliseconds m_delay;
    Clock::time_point m_notBefore;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Piece> m_queue;
    bool m_stopping = false;
    std::thread m_reader, m_writer;
};

}  // namespace

class DelayProxy::Link {
  public:
    Link(int client, int upstream, std::chrono::milliseconds delay)
        : m_client(client), m_upstream(upstream) {
        // The connection is local, so its handshake is free here; a far server's costs a round
        // trip, which the client's first bytes wait out.
        const Clock::time_point open = Clock::now() + 2 * delay;
        m_lines[0] = std::make_unique<DelayLine>(client, upstream, delay, open);
        // The clock's epoch as notBefore adds no wait, so answers are held for the plain delay
        // only.
        m_lines[1] = std::make_unique<DelayLine>(upstream, client, delay, Clock::time_point{});
    }
    // The sockets are shut down first so that blocked receives and sends return; only then can the
    // lines join their threads.
    ~Link() {
        m_client.Shutdown();
        m_upstream.Shutdown();
        m_lines[0].reset();
        m_lines[1].reset();
    }

  private:
    testsupport::Fd m_client, m_upstream;
    std::unique_ptr<DelayLine> m_lines[2];
};

DelayProxy::DelayProxy(int upstreamPort, std::chrono::milliseconds oneWay)
    : m_upstreamPort(upstreamPort), m_delay(oneWay), m_listen(testsupport::ListenOnLoopback()) {
    if (m_listen.Get() < 0) throw std::runtime_error("delay proxy: cannot listen");
    m_port = testsupport::BoundPort(m_listen.Get());
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

// The accept thread is joined before the links are cleared, so none can be added during the
// clearing.
DelayProxy::~DelayProxy() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_listen.Shutdown();
    m_acceptThread.join();
    m_links.clear();
}

// Links stay in the list after their connection closes, so its size is a running total. A client
// whose upstream connect failed is not in it.
int DelayProxy::Connections() {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_links.size());
}

void DelayProxy::AcceptLoop() {
    for (;;) {
        const int client = accept4(m_listen.Get(), nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(m_mutex);
        if (client < 0 || m_stopping) {
            testsupport::Fd closing(client);
            return;
        }
        testsupport::NoDelay(client);
        const int upstream = testsupport::ConnectToLoopback(m_upstreamPort);
        if (upstream < 0) {
            testsupport::Fd closing(client);
            continue;
        }
        m_links.push_back(std::make_unique<Link>(client, upstream, m_delay));
    }
}

}  // namespace benchsupport
