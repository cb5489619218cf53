#include "support/TestTls.h"

#include <csignal>

namespace testsupport {

namespace {

// Picks h2 when the client offers it, as public servers do, else http/1.1.
int SelectAlpn(SSL*, const unsigned char** out, unsigned char* outLength, const unsigned char* in,
               unsigned inLength, void*) {
    static const unsigned char kServerOrder[] = "\x02h2\x08http/1.1";
    unsigned char* chosen = nullptr;
    if (SSL_select_next_proto(&chosen, outLength, kServerOrder, sizeof kServerOrder - 1, in,
                              inLength) != OPENSSL_NPN_NEGOTIATED)
        return SSL_TLSEXT_ERR_NOACK;
    *out = chosen;
    return SSL_TLSEXT_ERR_OK;
}

}  // namespace

TestTls::TestTls() {
    // OpenSSL writes with write(), not send(MSG_NOSIGNAL): a client that has gone away must end
    // that write with an error, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX_set_alpn_select_cb(m_certificate.ServerContext(), SelectAlpn, nullptr);
}

}  // namespace testsupport
