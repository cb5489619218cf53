#pragma once
// A scripted HTTP server for tests, bound to 127.0.0.1 on a port the system picks. Each reply is
// a script of steps (send bytes exactly as given, pause, close), so a test can send exactly the
// header lines it wants, stall, cut a body short or send odd bytes. Every raw request is recorded.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct Step {
    enum class Kind { Send, Pause, Close } kind = Kind::Send;
    std::string data;  // Send: bytes written as they are
    int ms = 0;        // Pause: milliseconds
};
using Reply = std::vector<Step>;

struct Request {
    std::string raw;     // request line and headers as received, up to the empty line
    std::string method;
    std::string target;  // as on the request line: path and query
    std::string path;    // target without the query
    std::map<std::string, std::string> headers;  // names in lower case
    bool HasHeader(const std::string& lowerName) const { return headers.count(lowerName) > 0; }
};

// Reply helpers.
Step Send(std::string bytes);
Step Pause(int ms);
Step Close();
// A whole answer: status line, the given header lines (each "Name: value"), Content-Length
// (unless a header line already names it, or withLength is false) and the body.
std::string Response(int status, const std::vector<std::string>& headerLines,
                     const std::string& body, bool withLength = true);
Reply Ok(const std::string& body, const std::string& contentType = "text/html; charset=utf-8");
Reply Redirect(int status, const std::string& location);

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" + target
    std::string Url(const std::string& target) const;

    // Scripts the reply for requests whose path equals path (any query).
    void On(const std::string& path, Reply reply);
    void On(const std::string& path, std::function<Reply(const Request&)> handler);
    // Unknown paths get 404 with an empty body.

    std::vector<Request> Requests() const;
    std::vector<Request> RequestsFor(const std::string& path) const;
    void ClearRequests();

private:
    void AcceptLoop();
    void Serve(int fd);

    int m_listenFd = -1;
    int m_port = 0;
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
