#pragma once
// A scripted HTTP server for tests, bound to 127.0.0.1 on a port the system picks. Each reply is
// a script of steps (send bytes exactly as given, pause, close), so a test can send exactly the
// header lines it wants, stall, cut a body short or send odd bytes. Every raw request is recorded.
// A connection closes after its reply unless the reply ends with KeepOpen(); the server can speak
// TLS with a throwaway certificate, offering h2 and http/1.1 by ALPN.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct Step {
    enum class Kind { Send, Pause, Close, Stream, KeepOpen } kind = Kind::Send;
    std::string data;  // Send, Stream: bytes written as they are
    int ms = 0;        // Pause: milliseconds; Stream: the most it goes on for
};
using Reply = std::vector<Step>;

struct Request {
    std::string raw;  // request line and headers as received, up to the empty line
    std::string method;
    std::string target;                          // as on the request line: path and query
    std::string path;                            // target without the query
    std::map<std::string, std::string> headers;  // names in lower case
    int connection = 0;  // which accepted connection it came on, counted from 1
    std::string alpn;    // the protocol agreed by ALPN on a TLS connection
    bool HasHeader(const std::string& lowerName) const { return headers.count(lowerName) > 0; }
};

// Reply helpers.
Step Send(std::string bytes);
Step Pause(int ms);
Step Close();
// data sent over and over until the client goes away or ms have passed (an endless body).
Step Stream(std::string data, int ms);
// The connection stays open for the next request once the reply is sent.
Step KeepOpen();
// A whole answer: status line, the given header lines (each "Name: value"), Content-Length
// (unless a header line already names it, or withLength is false) and the body.
std::string Response(int status, const std::vector<std::string>& headerLines,
                     const std::string& body, bool withLength = true);
Reply Ok(const std::string& body, const std::string& contentType = "text/html; charset=utf-8");
Reply Redirect(int status, const std::string& location);

class TestTls;

class TestHttpServer {
  public:
    enum class Transport { Plain, Tls };
    explicit TestHttpServer(Transport transport = Transport::Plain);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" + target ("https://" over TLS)
    std::string Url(const std::string& target) const;
    // The certificate to trust for a TLS server (SetTrustedCaFile); empty for a plain one.
    std::string CaFile() const;
    int ConnectionsAccepted() const;

    // Scripts the reply for requests whose path equals path (any query).
    void On(const std::string& path, Reply reply);
    void On(const std::string& path, std::function<Reply(const Request&)> handler);
    // Unknown paths get 404 with an empty body.

    std::vector<Request> Requests() const;
    std::vector<Request> RequestsFor(const std::string& path) const;
    void ClearRequests();

  private:
    void AcceptLoop();
    void Serve(int fd, int connection);
    bool Stopping() const;

    int m_listenFd = -1;
    int m_port = 0;
    std::unique_ptr<TestTls> m_tls;
    int m_accepted = 0;
    bool m_stopping = false;
    mutable std::mutex m_mutex;
    std::map<std::string, std::function<Reply(const Request&)>> m_handlers;
    std::vector<Request> m_requests;
    std::vector<std::thread> m_connections;
    std::vector<int> m_connectionFds;
    std::thread m_acceptThread;
};

// A port on 127.0.0.1 where nothing listens.
int UnusedPort();

}  // namespace testsupport
