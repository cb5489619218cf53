#include "net/HttpServices.h"

#include "net/CurlHandles.h"
#include "net/NetSettings.h"
#include "text/TextToolkit.h"

using namespace net_detail;

namespace {

constexpr const char* kBrowserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/124.0.0.0 Safari/537.36";

struct Answer {
    Bytes body;
    Text headerBlock;
};

struct Received {
    CURL* easy = nullptr;
    Bytes body;
    Text headers;
};

// A body of announced length is received into one buffer of that size, so a large page does not
// pass through a chain of ever larger copies.
void ReserveAnnouncedLength(Received& received) {
    constexpr curl_off_t kMostReserved = curl_off_t{256} << 20;
    curl_off_t length = -1;
    if (Curl().easy_getinfo(received.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
            CURLE_OK &&
        length > 0 && length <= kMostReserved)
        received.body.reserve(static_cast<std::size_t>(length));
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* received = static_cast<Received*>(user);
    const size_t length = size * count;
    const auto* first = reinterpret_cast<const unsigned char*>(data);
    if (received->body.empty()) ReserveAnnouncedLength(*received);
    received->body.insert(received->body.end(), first, first + length);
    return length;
}

// Keeps the header lines of the last answer only: a status line starts a new block, which
// drops the lines of redirects and interim answers that came before it.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* received = static_cast<Received*>(user);
    const size_t length = size * count;
    Text line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (const auto nul = line.find('\0'); nul != Text::npos) line.resize(nul);
    if (line.compare(0, 5, "HTTP/") == 0) received->headers.clear();
    if (!line.empty()) received->headers += line + "\r\n";
    return length;
}

Answer Get(const Text& address, unsigned flags) {
    if (address.empty() || TransfersCancelled()) return {};
    CurlTransfer transfer;
    if (!transfer.Valid()) return {};

    Received received;
    received.easy = transfer.Easy();
    const HttpTimeouts timeouts = CurrentHttpTimeouts();
    CURL* easy = transfer.Easy();
    SetWebGetOptions(easy, address, !(flags & kNoAutoRedirect), timeouts.connectMs);
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeouts.totalMs);
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    Curl().easy_setopt(easy, CURLOPT_USERAGENT, kBrowserAgent);
    // In-memory cookies only, so that a cookie set on the way through a redirect goes along.
    Curl().easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    Curl().easy_setopt(easy, CURLOPT_HEADERDATA, &received);

    if (!transfer.Start()) return {};
    WaitHookPacer pacer;
    while (!transfer.Done()) {
        if (TransfersCancelled()) return {};
        transfer.Step(kPollMs);
        pacer.Tick();
    }
    // A cut or timed-out answer counts as no answer; an error status with a body is an answer.
    if (transfer.Result() != CURLE_OK) return {};
    return {std::move(received.body), std::move(received.headers)};
}

}  // namespace

Bytes HttpGetBytes(const Text& address) { return Get(address, 0).body; }

Text HttpRequest(const Text& address, unsigned flags, Text* headerBlock) {
    Answer answer = Get(address, flags);
    if (headerBlock) *headerBlock = std::move(answer.headerBlock);
    return ToText(answer.body);
}

Bytes ReadUrlBytes(const Text& address) { return Get(address, 0).body; }
