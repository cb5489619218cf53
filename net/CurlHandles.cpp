#include "net/CurlHandles.h"

#include "net/NetSettings.h"

namespace net_detail {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
};

}  // namespace

void EnsureCurlGlobal() { static const CurlGlobal guard; }

void AppendHeader(SlistPtr& list, const char* line) {
    curl_slist* grown = curl_slist_append(list.get(), line);
    if (grown) {
        // curl_slist_append returns the same head once the list exists.
        static_cast<void>(list.release());
        list.reset(grown);
    }
}

CurlTransfer::CurlTransfer() {
    EnsureCurlGlobal();
    m_easy.reset(curl_easy_init());
    m_multi.reset(curl_multi_init());
}

CurlTransfer::~CurlTransfer() {
    if (m_added) curl_multi_remove_handle(m_multi.get(), m_easy.get());
}

bool CurlTransfer::Start() {
    if (!Valid() || m_added) return false;
    if (curl_multi_add_handle(m_multi.get(), m_easy.get()) != CURLM_OK) return false;
    m_added = true;
    Perform();
    return true;
}

void CurlTransfer::Perform() {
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

void CurlTransfer::Step(int pollMs) {
    if (!m_added || m_done) return;
    // Wait first, then work: curl may pause itself inside Perform (the reader's buffer is
    // full), and a poll after that would sit out its whole time-out on a paused transfer.
    curl_multi_poll(m_multi.get(), nullptr, 0, pollMs, nullptr);
    Perform();
}

void WaitHookPacer::Tick() {
    const auto now = Clock::now();
    if (now - m_last >= std::chrono::milliseconds(kPollMs)) {
        m_last = now;
        CallWaitHook();
    }
}

}  // namespace net_detail
