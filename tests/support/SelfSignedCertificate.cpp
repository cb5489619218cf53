/*
 * Makes a key and a certificate signed with it, writes the certificate to a temporary PEM file and
 * loads both into a TLS server context. A client that trusts the file can then verify a server
 * using the context. Check turns a failed step into an exception, and the destructor removes the
 * file.
 */
#include "support/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct ExtDeleter {
    void operator()(X509_EXTENSION* ext) const { X509_EXTENSION_free(ext); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, ExtDeleter> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    Check(ext && X509_add_ext(cert, ext.get(), -1) == 1, "certificate extension");
}

// A one-day certificate naming 127.0.0.1, signed with its own key.
std::unique_ptr<X509, CertDeleter> SelfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertDeleter> cert(X509_new());
    Check(cert != nullptr, "certificate");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows the
    // extensions added below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starting an hour in the past keeps a small clock difference from making the certificate not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
    Check(X509_sign(cert.get(), key, EVP_sha256()) > 0, "signature");
    return cert;
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate() {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    const auto cert = SelfSigned(key.get());

    char path[] = "/tmp/qelvo-test-ca-XXXXXX";
    const int fd = mkstemp(path);
    Check(fd >= 0, "certificate file");
    m_caFile = path;
    std::unique_ptr<std::FILE, FileCloser> file(fdopen(fd, "w"));
    Check(file && PEM_write_X509(file.get(), cert.get()) == 1, "writing the certificate");
    // Closing flushes the buffered text, so the file is complete before its path is handed out.
    file.reset();

    m_context.reset(SSL_CTX_new(TLS_server_method()));
    Check(m_context != nullptr, "context");
    // The context keeps its own references, so the local key and certificate may be freed on
    // return.
    Check(SSL_CTX_use_certificate(m_context.get(), cert.get()) == 1 &&
              SSL_CTX_use_PrivateKey(m_context.get(), key.get()) == 1,
          "certificate in the context");
}

SelfSignedCertificate::~SelfSignedCertificate() {
    if (!m_caFile.empty()) unlink(m_caFile.c_str());
}

}  // namespace testsupport
