#include "net/CurlHandles.h"

namespace net_detail {

namespace {

struct ShareDeleter {
    void operator()(CURLSH* share) const { curl_share_cleanup(share); }
};
using SharePtr = std::unique_ptr<CURLSH, ShareDeleter>;

// curl_global_init first and curl_global_cleanup last; the share handle lives in between. Every
// easy handle is gone by the time this is destroyed at exit, so the share cleans up.
class CurlGlobal {
  public:
    CurlGlobal() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_share.reset(curl_share_init());
        if (!m_share) return;
        // All transfers run on one thread, so the share needs no lock functions.
        for (const curl_lock_data data :
             {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION}) {
            if (curl_share_setopt(m_share.get(), CURLSHOPT_SHARE, data) != CURLSHE_OK) {
                m_share.reset();
                return;
            }
        }
    }
    ~CurlGlobal() {
        m_share.reset();
        curl_global_cleanup();
    }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    CURLSH* Share() const { return m_share.get(); }

  private:
    SharePtr m_share;
};

const CurlGlobal& Global() {
    static const CurlGlobal global;
    return global;
}

}  // namespace

void EnsureCurlGlobal() { static_cast<void>(Global()); }

CURLSH* SharedCaches() { return Global().Share(); }

void AppendHeader(SlistPtr& list, const char* line) {
    curl_slist* grown = curl_slist_append(list.get(), line);
    if (grown) {
        // curl_slist_append returns the same head once the list exists.
        static_cast<void>(list.release());
        list.reset(grown);
    }
}

}  // namespace net_detail
