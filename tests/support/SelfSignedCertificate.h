#pragma once
// A throwaway self-signed certificate for 127.0.0.1, made at run time with OpenSSL and written to
// a PEM file for the client to trust, with the server context that presents it. The test servers
// and the benchmarks' servers both stand on it.

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace testsupport {

struct SslCtxDeleter {
    void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};
using SslCtxPtr = std::unique_ptr<SSL_CTX, SslCtxDeleter>;

class SelfSignedCertificate {
  public:
    SelfSignedCertificate();  // throws std::runtime_error when OpenSSL fails
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    // The PEM file holding the certificate (SetTrustedCaFile).
    const std::string& CaFile() const { return m_caFile; }
    // A TLS server context presenting the certificate.
    SSL_CTX* ServerContext() const { return m_context.get(); }

  private:
    std::string m_caFile;
    SslCtxPtr m_context;
};

}  // namespace testsupport
