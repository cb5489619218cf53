#include "net/UrlRequest.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "net/NetSettings.h"

namespace net_detail {

namespace {

// Read-ahead held for the reader: one read's worth, at least one curl write chunk.
constexpr size_t kMinBufferLimit = CURL_MAX_WRITE_SIZE;

bool StartsWithNoCase(const std::string& line, const char* prefix) {
    const size_t length = std::strlen(prefix);
    return line.size() >= length && strncasecmp(line.c_str(), prefix, length) == 0;
}

}  // namespace

bool UrlRequest::Open(const std::string& url, const RequestSettings& settings) {
    if (url.empty() || TransfersCancelled() || !m_transfer.Valid()) return false;
    const WinInetTimeouts timeouts = CurrentWinInetTimeouts();
    m_bufferLimit = kMinBufferLimit;

    CURL* easy = m_transfer.Easy();
    // WinINet follows redirects by itself.
    SetWebGetOptions(easy, url, true, timeouts.connectMs);
    if (settings.direct) {
        // An empty proxy overrides the environment's http_proxy and friends.
        Curl().easy_setopt(easy, CURLOPT_PROXY, "");
        Curl().easy_setopt(easy, CURLOPT_NOPROXY, "*");
    } else if (!settings.proxy.empty()) {
        Curl().easy_setopt(easy, CURLOPT_PROXY, settings.proxy.c_str());
    }

    if (settings.agent.empty()) {
        AppendHeader(m_headerList, "User-Agent:");  // libcurl sends none either; made sure
    } else {
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, settings.agent.c_str());
    }
    if (settings.reload) {
        AppendHeader(m_headerList, "Cache-Control: no-cache");
        AppendHeader(m_headerList, "Pragma: no-cache");
    }
    size_t from = 0;
    while (from < settings.extraHeaders.size()) {
        size_t end = settings.extraHeaders.find("\r\n", from);
        if (end == std::string::npos) end = settings.extraHeaders.size();
        if (end > from) {
            AppendHeader(m_headerList, settings.extraHeaders.substr(from, end - from).c_str());
        }
        from = end + 2;
    }
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, m_headerList.get());
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    Curl().easy_setopt(easy, CURLOPT_HEADERDATA, this);

    if (!m_transfer.Start()) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeouts.connectMs);
    WaitHookPacer pacer;
    while (!m_headersDone && !m_transfer.Done()) {
        if (TransfersCancelled() || Clock::now() >= deadline) return false;
        m_transfer.Step(kPollMs);
        pacer.Tick();
    }
    return m_headersDone || m_transfer.Result() == CURLE_OK;
}

unsigned UrlRequest::Read(unsigned char* dest, unsigned want) {
    if (m_ended) return 0;
    m_bufferLimit = std::max<size_t>(want, kMinBufferLimit);
    const auto stall = std::chrono::milliseconds(CurrentWinInetTimeouts().stallMs);
    auto lastArrival = Clock::now();
    WaitHookPacer pacer;
    unsigned got = 0;
    for (;;) {
        if (TransfersCancelled()) {
            m_ended = true;
            return got;
        }
        const size_t take = std::min<size_t>(want - got, m_buffer.size());
        if (take > 0) {
            std::memcpy(dest + got, m_buffer.data(), take);
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(take));
            got += static_cast<unsigned>(take);
        }
        ResumeIfRoom();
        if (got == want) return got;
        if (m_transfer.Done()) return got;
        if (Clock::now() - lastArrival >= stall) {
            m_ended = true;
            return got;
        }
        m_transfer.Step(kPollMs);
        if (!m_buffer.empty()) lastArrival = Clock::now();
        pacer.Tick();
    }
}

bool UrlRequest::Failed() const {
    return m_ended || (m_transfer.Done() && m_transfer.Result() != CURLE_OK);
}

void UrlRequest::ResumeIfRoom() {
    if (!m_paused || m_buffer.size() >= m_bufferLimit) return;
    // Cleared first: the held data may come in, and pause again, inside curl_easy_pause.
    m_paused = false;
    Curl().easy_pause(m_transfer.Easy(), CURLPAUSE_CONT);
}

// Holds about one read's worth ahead of the reader; beyond that the transfer waits, paused, so
// that a slow reader never makes the whole body pile up in memory.
size_t UrlRequest::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<UrlRequest*>(user);
    if (self->m_buffer.size() >= self->m_bufferLimit) {
        self->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    const size_t length = size * count;
    const auto* first = reinterpret_cast<const unsigned char*>(data);
    self->m_buffer.insert(self->m_buffer.end(), first, first + length);
    return length;
}

// The headers are in once an answer ends its header block without being one that curl goes on
// from: an interim 1xx answer or a redirect that is followed.
size_t UrlRequest::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<UrlRequest*>(user);
    const size_t length = size * count;
    std::string line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (StartsWithNoCase(line, "HTTP/")) {
        self->m_sawLocation = false;
        self->m_buffer.clear();
    } else if (StartsWithNoCase(line, "Location:")) {
        self->m_sawLocation = true;
    } else if (line.empty()) {
        long status = 0;
        Curl().easy_getinfo(self->m_transfer.Easy(), CURLINFO_RESPONSE_CODE, &status);
        const bool interim = status >= 100 && status < 200;
        const bool followed = status >= 300 && status < 400 && status != 304 && self->m_sawLocation;
        if (!interim && !followed) self->m_headersDone = true;
    }
    return length;
}

}  // namespace net_detail
