// The yardstick of qelvo_bench_fetch_child: the same fetches in a fresh process with plain
// libcurl and iconv, the client (and curl's global set-up) made inside the first fetch.
// Usage: qelvo_bench_plain_fetch_child meipai|changba URL PLAYINFO_SERVICE CA_FILE|- COUNT

#include <cstdlib>
#include <memory>
#include <string>

#include "support/ChildFetches.h"
#include "support/FetchPages.h"
#include "support/PlainClient.h"

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    const std::string kind = argv[1], url = argv[2], service = argv[3], ca = argv[4];
    const bool meipai = kind == "meipai";
    std::unique_ptr<benchsupport::PlainClient> client;
    return benchsupport::TimeFetches(
        std::atoi(argv[5]), meipai ? benchsupport::kMeipaiResult : benchsupport::kChangbaResult,
        [&] {
            if (!client) {
                curl_global_init(CURL_GLOBAL_DEFAULT);
                client = std::make_unique<benchsupport::PlainClient>(ca == "-" ? "" : ca);
            }
            return meipai ? benchsupport::PlainMeipaiFetch(*client, url)
                          : benchsupport::PlainChangbaFetch(*client, url, service);
        });
}
