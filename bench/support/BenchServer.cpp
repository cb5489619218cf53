/*
 * Answers HTTP requests with whole responses stored by path, over plain sockets or TLS. The
 * constructor opens the listening socket and starts an accept thread, which gives each connection
 * a thread of its own; that thread reads request heads through a Stream and writes back the stored
 * bytes. The mutex guards the connection list and the stop flag, while the answer table is read
 * without a lock and so must be filled before requests arrive.
 */
#include "support/BenchServer.h"

#include <sys/socket.h>

#include <atomic>
#include <stdexcept>

namespace benchsupport {

// Held by pointer in the list, so its address stays fixed for its thread while the list grows or
// shrinks.
struct BenchServer::Connection {
    explicit Connection(int fd) : socket(fd) {}
    testsupport::Fd socket;
    std::thread thread;
    std::atomic<bool> done{false};
};

namespace {

struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};

// Reads and writes one connection, in the clear or through TLS.
class Stream {
  public:
    // A null context means plain sockets. A failed handshake only marks the stream broken, and
    // Serve then returns before any read.
    Stream(int fd, SSL_CTX* tls) : m_fd(fd) {
        if (!tls) return;
        m_ssl.reset(SSL_new(tls));
        if (m_ssl) SSL_set_fd(m_ssl.get(), fd);
        if (!m_ssl || SSL_accept(m_ssl.get()) != 1) m_broken = true;
    }
    // SSL_shutdown must not follow a failed handshake. The descriptor is left open here, since the
    // Connection owns it.
    ~Stream() {
        if (m_ssl && !m_broken) SSL_shutdown(m_ssl.get());
    }
    bool Broken() const { return m_broken; }
    // Both branches give zero or less at the end of the stream or on an error, so the caller needs
    // one test.
    long Read(char* buffer, int size) {
        if (m_ssl) return SSL_read(m_ssl.get(), buffer, size);
        return recv(m_fd, buffer, static_cast<std::size_t>(size), 0);
    }
    bool Write(const std::string& data) {
        if (m_ssl) return SSL_write(m_ssl.get(), data.data(), static_cast<int>(data.size())) > 0;
        return testsupport::WriteAll(m_fd, data.data(), data.size());
    }

  private:
    int m_fd;
    std::unique_ptr<SSL, SslDeleter> m_ssl;
    bool m_broken = false;
};

// On a kept-alive connection the client finds the end of an answer by Content-Length, so even an
// empty body states its 0.
std::string Answer(const std::string& status, const std::vector<std::string>& lines,
                   const std::string& body) {
    std::string answer = "HTTP/1.1 " + status + "\r\n";
    for (const std::string& line : lines) answer += line + "\r\n";
    return answer + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

std::string Page(const std::string& body, const std::string& contentType) {
    return Answer("200 OK", {"Content-Type: " + contentType}, body);
}

std::string Redirect(const std::string& location) {
    return Answer("302 Found", {"Location: " + location, "Content-Type: text/html"}, "");
}

// The accept thread starts last, once the port and the 404 answer it relies on are set.
BenchServer::BenchServer(SSL_CTX* tls)
    : m_tls(tls),
      m_listen(testsupport::ListenOnLoopback()),
      m_notFound(Answer("404 Not Found", {}, "")) {
    if (m_listen.Get() < 0) throw std::runtime_error("bench server: cannot listen");
    m_port = testsupport::BoundPort(m_listen.Get());
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

// Shutting down the sockets ends blocked reads, and the listening socket's shutdown ends the
// accept. The lock is released before the join because the accept loop takes it after every
// accept. Once that thread is gone the list no longer changes, so the last loop needs no lock.
BenchServer::~BenchServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const auto& connection : m_connections) connection->socket.Shutdown();
    }
    m_listen.Shutdown();
    m_acceptThread.join();
    for (const auto& connection : m_connections) connection->thread.join();
}

std::string BenchServer::Url(const std::string& target) const {
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) +
           target;
}

void BenchServer::On(const std::string& path, std::string answer) {
    m_answers[path] = std::move(answer);
}

void BenchServer::AcceptLoop() {
    for (;;) {
        // Waits without the lock, otherwise the destructor could not set the stop flag.
        const int fd = accept4(m_listen.Get(), nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(m_mutex);
        if (fd < 0 || m_stopping) {
            testsupport::Fd closing(fd);
            return;
        }
        testsupport::NoDelay(fd);
        // A client that opens a connection per request leaves thousands behind in a run.
        std::erase_if(m_connections, [](const std::unique_ptr<Connection>& c) {
            // Joins only threads that have finished serving, so accepting is not held up;
            // destroying a thread that is still joinable would end the process.
            if (!c->done) return false;
            c->thread.join();
            return true;
        });
        auto& connection = m_connections.emplace_back(std::make_unique<Connection>(fd));
        connection->thread = std::thread([this, c = connection.get()] {
            Serve(*c);
            c->done = true;
        });
    }
}

// For "GET /play/a?x=1&y=2 HTTP/1.1" start is 4 and end is 11, the question mark, which leaves
// "/play/a". The returned reference points into the server's own members.
const std::string& BenchServer::AnswerFor(const std::string& head) const {
    const std::size_t start = head.find(' ') + 1;
    const std::size_t end = head.find_first_of(" ?", start);
    const auto found = m_answers.find(head.substr(start, end - start));
    return found == m_answers.end() ? m_notFound : found->second;
}

// Answers request after request on one connection until the client closes it. Our clients send
// no request bodies, so a request ends at its empty line.
void BenchServer::Serve(Connection& connection) {
    Stream stream(connection.socket.Get(), m_tls);
    if (stream.Broken()) return;
    std::string pending;
    char buffer[16384];
    for (;;) {
        std::size_t end;
        while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
            const long n = stream.Read(buffer, sizeof buffer);
            if (n <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(n));
        }
        if (!stream.Write(AnswerFor(pending.substr(0, end)))) return;
        // Drops the head and its four-byte terminator, keeping bytes of a following request that
        // arrived in the same read.
        pending.erase(0, end + 4);
    }
}

}  // namespace benchsupport
