/*
 * Makes a key and a certificate signed with it, writes the certificate to a PEM file in a new
 * temporary folder, and loads both into a server's TLS context. The key is never written to disk.
 * The context takes its own references to key and certificate, so the constructor's locals may go.
 * OpenSSL failures that are checked go through Require, which throws.
 */
#include "support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace benchsupport {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so ext is still ours to free.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Require(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A P-256 key and a one-day certificate naming 127.0.0.1, signed with itself.
std::unique_ptr<X509, CertDeleter> SelfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertDeleter> cert(X509_new());
    Require(cert != nullptr, "X509_new");
    // The field counts from zero: 2 means X.509 version 3, the version that has extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Validity starts an hour back, so a clock slightly behind still accepts the certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    // Clients match an IP address against this entry; the common name alone would not do.
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last, since the signature covers everything set above.
    Require(X509_sign(cert.get(), key, EVP_sha256()) > 0, "sign");
    return cert;
}

}  // namespace

TestCertificate::TestCertificate() {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    const auto cert = SelfSigned(key.get());

    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char dir[] = "/tmp/qelvo-bench-tls-XXXXXX";
    Require(mkdtemp(dir) != nullptr, "temporary folder");
    m_dir = dir;
    m_caFile = m_dir + "/ca.pem";
    {
        // The inner scope closes the file, so the PEM is flushed before anyone reads CaFile().
        std::unique_ptr<FILE, FileCloser> file(std::fopen(m_caFile.c_str(), "w"));
        Require(file && PEM_write_X509(file.get(), cert.get()) == 1, "write PEM");
    }

    m_context.reset(SSL_CTX_new(TLS_server_method()));
    Require(m_context != nullptr, "SSL_CTX_new");
    Require(SSL_CTX_use_certificate(m_context.get(), cert.get()) == 1 &&
                SSL_CTX_use_PrivateKey(m_context.get(), key.get()) == 1,
            "server key");
}

TestCertificate::~TestCertificate() {
    // rmdir removes only an empty folder, so the file goes first.
    std::remove(m_caFile.c_str());
    rmdir(m_dir.c_str());
}

}  // namespace benchsupport
