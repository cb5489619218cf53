#pragma once
// A self-signed certificate for 127.0.0.1, made at run time with OpenSSL, and the TLS context of
// a server that presents it. The client trusts it through the PEM file at CaFile().

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace benchsupport {

struct SslCtxDeleter {
    void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};
using SslCtxPtr = std::unique_ptr<SSL_CTX, SslCtxDeleter>;

class TestCertificate {
  public:
    TestCertificate();  // throws std::runtime_error when OpenSSL fails
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    const std::string& CaFile() const { return m_caFile; }
    SSL_CTX* ServerContext() const { return m_context.get(); }

  private:
    std::string m_dir;
    std::string m_caFile;
    SslCtxPtr m_context;
};

}  // namespace benchsupport
