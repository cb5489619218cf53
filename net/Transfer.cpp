#include "net/Transfer.h"

#include <algorithm>
#include <cstring>

#include "net/NetSettings.h"
#include "net/RequestAddress.h"

namespace net_detail {

namespace {

constexpr int kPollMs = 30;
// Read-ahead held for a reader: one read's worth, at least one curl write chunk.
constexpr std::size_t kMinHoldLimit = CURL_MAX_WRITE_SIZE;

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlFree {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlFree>;

CurlText UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return CurlText(text);
}

// libcurl percent-encodes bytes of 0x80 and above in a path (never in a query). For a request
// whose own answer is wanted the path goes out raw instead, as the caller wrote it; a followed
// request keeps libcurl's form, since a fixed target would be sent to every hop.
std::string RawTargetOf(const std::string& address) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    const CurlText path = UrlPart(url.get(), CURLUPART_PATH);
    if (!path) return {};
    std::string target = path.get();
    const bool raw = std::any_of(target.begin(), target.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!raw) return {};
    if (const CurlText query = UrlPart(url.get(), CURLUPART_QUERY))
        target.append("?").append(query.get());
    return target;
}

}  // namespace

Transfer::Transfer(const TransferOptions& options)
    : m_address(EscapeForRequestLine(options.address)),
      m_followRedirects(options.followRedirects),
      m_bodyBound(options.bodyBound),
      m_failPastBound(options.failPastBound) {
    if (options.address.empty() || TransfersCancelled()) return;
    EnsureCurlGlobal();
    m_easy.reset(curl_easy_init());
    m_multi.reset(curl_multi_init());
    if (!m_easy || !m_multi) return;
    Configure(options);
    if (curl_multi_add_handle(m_multi.get(), m_easy.get()) != CURLM_OK) return;
    m_added = true;
    Perform();
}

Transfer::~Transfer() {
    if (m_added) curl_multi_remove_handle(m_multi.get(), m_easy.get());
}

void Transfer::Configure(const TransferOptions& options) {
    CURL* easy = m_easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, m_address.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // HTTP/2 would hand the header names over in lower case, and the callers look for
    // "Location: " as servers write it over HTTP/1.1.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    if (!options.followRedirects) {
        m_target = RawTargetOf(m_address);
        if (!m_target.empty()) curl_easy_setopt(easy, CURLOPT_REQUEST_TARGET, m_target.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectMs);
    if (options.totalMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string ca = CurrentTrustedCaFile(); !ca.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
    if (CURLSH* share = SharedCaches()) curl_easy_setopt(easy, CURLOPT_SHARE, share);

    if (options.direct) {
        // An empty proxy overrides the environment's http_proxy and friends.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    }
    if (options.agent.empty()) {
        AppendHeader(m_headerList, "User-Agent:");  // libcurl sends none either; made sure
    } else {
        curl_easy_setopt(easy, CURLOPT_USERAGENT, options.agent.c_str());
    }
    if (options.reload) {
        AppendHeader(m_headerList, "Cache-Control: no-cache");
        AppendHeader(m_headerList, "Pragma: no-cache");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headerList.get());
    if (options.decode) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // An empty cookie file starts this handle's own engine: a cookie set on the way through a
    // redirect goes along, and nothing is left for the next request.
    if (options.cookies) curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
}

bool Transfer::RunToEnd() {
    m_holdsWholeBody = true;
    while (m_added && !m_done) {
        if (TransfersCancelled()) return false;
        Step();
    }
    return m_done && m_result == CURLE_OK;
}

bool Transfer::RunToHeaders(long waitMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (m_added && !m_done && !m_headersDone) {
        if (TransfersCancelled() || (waitMs > 0 && Clock::now() >= deadline)) return false;
        Step();
    }
    return m_headersDone;
}

std::size_t Transfer::Read(unsigned char* dest, std::size_t want, long stallMs) {
    if (m_ended || !m_added) return 0;
    m_holdLimit = std::max(want, kMinHoldLimit);
    const auto stall = std::chrono::milliseconds(stallMs);
    auto lastArrival = Clock::now();
    std::size_t got = 0;
    for (;;) {
        if (TransfersCancelled()) {
            m_ended = true;
            return got;
        }
        const std::size_t take = std::min(want - got, m_body.size());
        if (take > 0) {
            std::memcpy(dest + got, m_body.data(), take);
            m_body.erase(m_body.begin(), m_body.begin() + static_cast<std::ptrdiff_t>(take));
            got += take;
        }
        ResumeIfRoom();
        if (got == want || m_done) return got;
        if (Clock::now() - lastArrival >= stall) {
            m_ended = true;
            return got;
        }
        Step();
        if (!m_body.empty()) lastArrival = Clock::now();
    }
}

void Transfer::Step() {
    if (!m_added || m_done) return;
    // Wait first, then work: curl may pause itself inside Perform (the reader's hold is full),
    // and a poll after that would sit out its whole time-out on a paused transfer.
    curl_multi_poll(m_multi.get(), nullptr, 0, kPollMs, nullptr);
    Perform();
    const auto now = Clock::now();
    if (now - m_lastHook >= std::chrono::milliseconds(kPollMs)) {
        m_lastHook = now;
        CallWaitHook();
    }
}

void Transfer::Perform() {
    int running = 0;
    if (curl_multi_perform(m_multi.get(), &running) != CURLM_OK) {
        m_done = true;
        m_result = CURLE_FAILED_INIT;
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy.get()) {
            m_done = true;
            m_result = message->data.result;
        }
    }
}

void Transfer::ResumeIfRoom() {
    if (!m_paused || m_body.size() >= m_holdLimit) return;
    // Cleared first: the held data may come in, and pause again, inside curl_easy_pause.
    m_paused = false;
    curl_easy_pause(m_easy.get(), CURLPAUSE_CONT);
}

// Counts what arrives after Content-Encoding decoding, so a small compressed answer that
// inflates without end meets the bound like a long one. A reader's transfer waits, paused,
// while about one read's worth is held, so a slow reader never makes the body pile up.
size_t Transfer::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    if (self->m_holdLimit > 0 && self->m_body.size() >= self->m_holdLimit) {
        self->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    const size_t length = size * count;
    const auto* first = reinterpret_cast<const unsigned char*>(data);
    const std::size_t room = self->m_bodyBound - self->m_taken;
    if (length > room) {
        // Past the bound the transfer ends here: a reader still gets what came up to it.
        if (!self->m_failPastBound) self->m_body.insert(self->m_body.end(), first, first + room);
        self->m_taken += room;
        return 0;
    }
    if (self->m_body.empty() && self->m_holdsWholeBody) {
        // A body held whole goes into one buffer of its announced length, never beyond the
        // bound. A reader's body passes through in pieces and needs no such buffer.
        curl_off_t announced = -1;
        if (curl_easy_getinfo(self->m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) ==
                CURLE_OK &&
            announced > 0 && static_cast<std::size_t>(announced) <= self->m_bodyBound)
            self->m_body.reserve(static_cast<std::size_t>(announced));
    }
    self->m_body.insert(self->m_body.end(), first, first + length);
    self->m_taken += length;
    return length;
}

size_t Transfer::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t length = size * count;
    HeaderBlock& headers = self->m_headers;
    headers.Add(std::string_view(data, length));
    if (headers.SectionEnded()) {
        // The final section: neither an interim 1xx answer nor a redirect that curl follows.
        const int status = headers.Status();
        const bool interim = status >= 100 && status < 200;
        const bool followed = self->m_followRedirects && status >= 300 && status < 400 &&
                              status != 304 && status != 305 && status != 306 &&
                              headers.HasLocation();
        if (!interim && !followed) self->m_headersDone = true;
        // A new answer of a followed redirect starts its body afresh.
        if (!self->m_headersDone) {
            self->m_body.clear();
            self->m_taken = 0;
        }
    }
    return length;
}

}  // namespace net_detail
