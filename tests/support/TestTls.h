#pragma once
// TLS for the test server: a throwaway certificate for 127.0.0.1 and a server context that
// offers h2 and http/1.1 by ALPN the way public servers do.

#include <openssl/ssl.h>

#include <memory>
#include <string>

#include "support/SelfSignedCertificate.h"

namespace testsupport {

struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using SslPtr = std::unique_ptr<SSL, SslDeleter>;

class TestTls {
  public:
    TestTls();  // throws when OpenSSL cannot make the certificate or the context
    TestTls(const TestTls&) = delete;
    TestTls& operator=(const TestTls&) = delete;

    SSL_CTX* Context() const { return m_certificate.ServerContext(); }
    // A PEM file holding the certificate, for the client to trust.
    const std::string& CaFile() const { return m_certificate.CaFile(); }

  private:
    SelfSignedCertificate m_certificate;
};

}  // namespace testsupport
