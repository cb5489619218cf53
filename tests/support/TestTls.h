#pragma once
// TLS for the test server: a throwaway self-signed certificate for 127.0.0.1, made at start, and
// a server context that offers h2 and http/1.1 by ALPN the way public servers do.

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace testsupport {

struct SslCtxDeleter {
    void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};
struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using SslCtxPtr = std::unique_ptr<SSL_CTX, SslCtxDeleter>;
using SslPtr = std::unique_ptr<SSL, SslDeleter>;

class TestTls {
  public:
    TestTls();  // throws when OpenSSL cannot make the certificate or the context
    ~TestTls();
    TestTls(const TestTls&) = delete;
    TestTls& operator=(const TestTls&) = delete;

    SSL_CTX* Context() const { return m_ctx.get(); }
    // A PEM file holding the certificate, for the client to trust.
    const std::string& CaFile() const { return m_caFile; }

  private:
    SslCtxPtr m_ctx;
    std::string m_caFile;
};

}  // namespace testsupport
