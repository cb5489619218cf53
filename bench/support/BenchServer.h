#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the benchmarks, plain or over TLS: fixed answers by
// path, kept-alive connections (as a real web server keeps them), one thread per connection.

#include <openssl/ssl.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackSockets.h"

namespace benchsupport {

// A whole answer as sent: status line, header lines, Content-Length and the body.
std::string Page(const std::string& body,
                 const std::string& contentType = "text/html; charset=utf-8");
std::string Redirect(const std::string& location);

class BenchServer {
  public:
    // With tls set, every connection is TLS with that context (which must outlive the server).
    explicit BenchServer(SSL_CTX* tls = nullptr);
    ~BenchServer();
    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" + target ("https://" with TLS).
    std::string Url(const std::string& target) const;
    // The answer for requests whose path (target without query) is path; others get 404.
    // Set every answer before the first request.
    void On(const std::string& path, std::string answer);

  private:
    struct Connection;
    void AcceptLoop();
    void Serve(Connection& connection);
    const std::string& AnswerFor(const std::string& requestHead) const;

    SSL_CTX* m_tls;
    testsupport::Fd m_listen;
    int m_port = 0;
    std::map<std::string, std::string> m_answers;
    std::string m_notFound;
    std::mutex m_mutex;
    bool m_stopping = false;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::thread m_acceptThread;
};

}  // namespace benchsupport
