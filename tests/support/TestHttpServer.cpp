/*
 * Runs a scripted HTTP/1.1 server on a loopback port, plain or over TLS. An accept thread starts
 * one thread per connection, which reads a request head, records it, looks up the handler for its
 * path and plays the reply's steps. Handlers, recorded requests, the open descriptors and the stop
 * flag are shared between these threads and the test, guarded by m_mutex. The destructor sets the
 * flag, shuts the sockets down to wake blocked threads, and joins them.
 */
#include "support/TestHttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "support/LoopbackSockets.h"
#include "support/TestTls.h"

namespace testsupport {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

Request ParseRequest(const std::string& raw) {
    Request request;
    request.raw = raw;
    const auto lineEnd = raw.find("\r\n");
    const std::string requestLine = raw.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto lastSpace = requestLine.rfind(' ');
    // "GET /a?x=1 HTTP/1.1" gives method GET, target /a?x=1 and path /a. The target runs from the
    // first to the last blank, so a raw blank inside it is kept. With fewer than two blanks,
    // method and target stay empty.
    if (firstSpace != std::string::npos && lastSpace > firstSpace) {
        request.method = requestLine.substr(0, firstSpace);
        request.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    }
    request.path = request.target.substr(0, request.target.find('?'));
    std::size_t pos = lineEnd == std::string::npos ? raw.size() : lineEnd + 2;
    while (pos < raw.size()) {
        const auto end = raw.find("\r\n", pos);
        const std::string line = raw.substr(pos, end == std::string::npos ? end : end - pos);
        if (line.empty()) break;
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // Names are stored in lower case, so lookups must use lower case too. A repeated
            // header keeps its last value.
            request.headers[Lower(line.substr(0, colon))] = value;
        }
        if (end == std::string::npos) break;
        pos = end + 2;
    }
    return request;
}

// One connection, plain or TLS. Reads wait in short polls so that a shut-down socket (the server
// stopping) ends them.
class Channel {
  public:
    Channel(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {}

    // Up to size bytes; 0 when the peer went away, failed or stayed silent past the deadline.
    std::size_t Receive(char* data, std::size_t size,
                        std::chrono::steady_clock::time_point deadline) {
        // TLS may already hold decrypted bytes that poll on the socket cannot see, so waiting is
        // skipped while SSL_pending reports some.
        while (m_ssl == nullptr || SSL_pending(m_ssl) == 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline) return 0;
            if (poll(&p, 1, 100) > 0) break;
        }
        if (m_ssl) {
            const int n = SSL_read(m_ssl, data, static_cast<int>(size));
            return n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        const ssize_t n = recv(m_fd, data, size, 0);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }

    bool SendAll(const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            const std::size_t left = data.size() - sent;
            const ssize_t n = m_ssl ? SSL_write(m_ssl, data.data() + sent, static_cast<int>(left))
                                    : send(m_fd, data.data() + sent, left, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads up to the empty line that ends the next request head; bytes after it are kept for
    // the request after. A body (none of our clients send one) is not read. Gives up after a
    // few seconds so a silent client cannot hold the server.
    bool ReadRequestHead(std::string& head) {
        char buffer[4096];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_pending.find("\r\n\r\n") == std::string::npos) {
            const std::size_t n = Receive(buffer, sizeof buffer, deadline);
            if (n == 0) return false;
            m_pending.append(buffer, n);
        }
        // The 4 is the length of the blank-line marker, which stays part of the head. ParseRequest
        // stops at the empty line it forms.
        const std::size_t end = m_pending.find("\r\n\r\n") + 4;
        head = m_pending.substr(0, end);
        m_pending.erase(0, end);
        return true;
    }

  private:
    int m_fd;
    SSL* m_ssl;
    std::string m_pending;
};

std::string AgreedProtocol(SSL* ssl) {
    const unsigned char* protocol = nullptr;
    unsigned length = 0;
    // The protocol name comes without a terminating zero, so its length is needed. Plain
    // connections and those that agreed on nothing give an empty string.
    if (ssl) SSL_get0_alpn_selected(ssl, &protocol, &length);
    return protocol ? std::string(reinterpret_cast<const char*>(protocol), length) : "";
}

}  // namespace

Step Send(std::string bytes) { return Step{Step::Kind::Send, std::move(bytes), 0}; }
Step Pause(int ms) { return Step{Step::Kind::Pause, {}, ms}; }
Step Close() { return Step{Step::Kind::Close, {}, 0}; }
Step Stream(std::string data, int ms) { return Step{Step::Kind::Stream, std::move(data), ms}; }
Step KeepOpen() { return Step{Step::Kind::KeepOpen, {}, 0}; }

std::string Response(int status, const std::vector<std::string>& headerLines,
                     const std::string& body, bool withLength) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " Scripted\r\n";
    bool hasLength = false;
    for (const auto& line : headerLines) {
        head += line + "\r\n";
        // rfind with position 0 tests whether the line starts with the name. A length given by the
        // caller wins, which lets a test announce more bytes than it sends.
        if (Lower(line).rfind("content-length:", 0) == 0) hasLength = true;
    }
    if (withLength && !hasLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head + body;
}

Reply Ok(const std::string& body, const std::string& contentType) {
    return {Send(Response(200, {"Content-Type: " + contentType}, body))};
}

Reply Redirect(int status, const std::string& location) {
    return {Send(Response(status, {"Location: " + location}, ""))};
}

TestHttpServer::TestHttpServer(Transport transport) {
    if (transport == Transport::Tls) m_tls = std::make_unique<TestTls>();
    m_listenFd = ListenOnLoopback();
    if (m_listenFd < 0) throw std::runtime_error("listen on 127.0.0.1");
    m_port = BoundPort(m_listenFd);
    // The thread starts last because it uses the listening socket, and the connections it accepts
    // use the TLS context.
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Flag and shutdowns share one lock with AcceptLoop, so a new connection is either in the
        // list and woken here, or sees the flag and is closed there.
        m_stopping = true;
        // Wakes connections that are pausing or waiting for a client.
        for (int fd : m_connectionFds) shutdown(fd, SHUT_RDWR);
    }
    shutdown(m_listenFd, SHUT_RDWR);
    // The accept thread goes first, since m_connections may still grow until it has ended. The
    // lock is released by now, because each Serve needs it to finish.
    m_acceptThread.join();
    for (auto& t : m_connections) t.join();
    close(m_listenFd);
}

std::string TestHttpServer::Url(const std::string& target) const {
    return (m_tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_port) + target;
}

std::string TestHttpServer::CaFile() const { return m_tls ? m_tls->CaFile() : ""; }

int TestHttpServer::ConnectionsAccepted() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

void TestHttpServer::On(const std::string& path, Reply reply) {
    On(path, std::function<Reply(const Request&)>([reply](const Request&) { return reply; }));
}

void TestHttpServer::On(const std::string& path, std::function<Reply(const Request&)> handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

std::vector<Request> TestHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<Request> TestHttpServer::RequestsFor(const std::string& path) const {
    std::vector<Request> found;
    // Requests() returns a copy made under the lock, so the search runs without holding it.
    for (const auto& r : Requests())
        if (r.path == path) found.push_back(r);
    return found;
}

void TestHttpServer::ClearRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

void TestHttpServer::AcceptLoop() {
    for (;;) {
        pollfd p{m_listenFd, POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) return;
        }
        if (ready <= 0) continue;
        const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The server may have begun stopping since the check above. A descriptor added now would
        // miss the destructor's shutdown loop and could delay its thread's join.
        if (m_stopping) {
            close(fd);
            return;
        }
        m_connectionFds.push_back(fd);
        // Connections are numbered from 1, and requests carry the number, so a test can tell
        // whether two of them shared a connection.
        const int connection = ++m_accepted;
        m_connections.emplace_back([this, fd, connection] { Serve(fd, connection); });
    }
}

bool TestHttpServer::Stopping() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

void TestHttpServer::Serve(int fd, int connection) {
    SslPtr ssl;
    if (m_tls) {
        ssl.reset(SSL_new(m_tls->Context()));
        if (ssl) SSL_set_fd(ssl.get(), fd);
    }
    // A failed TLS handshake skips the request loop and goes straight to the clean-up.
    const bool ready = !m_tls || (ssl && SSL_accept(ssl.get()) == 1);
    Channel channel(fd, ssl.get());
    std::string head;
    bool keepOpen = ready;
    while (keepOpen && channel.ReadRequestHead(head)) {
        Request request = ParseRequest(head);
        request.connection = connection;
        request.alpn = AgreedProtocol(ssl.get());
        std::function<Reply(const Request&)> handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
            const auto it = m_handlers.find(request.path);
            if (it != m_handlers.end()) handler = it->second;
        }
        // The handler was copied under the lock and runs outside it, so it may call the server's
        // own methods without a deadlock. A path without a handler gets a 404.
        const Reply reply = handler ? handler(request) : Reply{Send(Response(404, {}, ""))};
        // The connection ends after one reply unless a KeepOpen step is reached. Steps after Close
        // or KeepOpen are not played.
        keepOpen = false;
        for (const Step& step : reply) {
            if (step.kind == Step::Kind::Close) break;
            if (step.kind == Step::Kind::KeepOpen) {
                keepOpen = true;
                break;
            }
            if (step.kind == Step::Kind::Pause || step.kind == Step::Kind::Stream) {
                // Works in small slices so that the destructor is not held up.
                const auto end =
                    std::chrono::steady_clock::now() + std::chrono::milliseconds(step.ms);
                bool sending = true;
                while (sending && !Stopping() && std::chrono::steady_clock::now() < end) {
                    if (step.kind == Step::Kind::Stream) {
                        sending = channel.SendAll(step.data);
                    } else {
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                }
                // A failed send means that the client has gone, so the remaining steps are
                // dropped.
                if (!sending) break;
                continue;
            }
            if (!channel.SendAll(step.data)) break;
        }
    }
    if (ssl) SSL_shutdown(ssl.get());
    // Closing and removing happen under one lock. Otherwise the destructor could shut down a
    // number that was already closed and reused for another descriptor.
    std::lock_guard<std::mutex> lock(m_mutex);
    shutdown(fd, SHUT_RDWR);
    close(fd);
    m_connectionFds.erase(std::remove(m_connectionFds.begin(), m_connectionFds.end(), fd),
                          m_connectionFds.end());
}

int UnusedPort() {
    // Binds a port and closes it again: nothing listens there afterwards.
    const Fd listening(ListenOnLoopback());
    // The port is read before the Fd goes out of scope and closes the socket.
    return BoundPort(listening.Get());
}

}  // namespace testsupport
