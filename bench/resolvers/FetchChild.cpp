// One fresh process making COUNT fetches of one kind through the program's own code, so that the
// first one pays what the program loads and builds on first use. Prints each fetch's
// microseconds on a line; exits 1 when a fetch comes out wrong.
// Usage: qelvo_bench_fetch_child meipai|changba URL PLAYINFO_SERVICE CA_FILE|- COUNT

#include <cstdlib>
#include <string>

#include "net/NetSettings.h"
#include "support/ChildFetches.h"
#include "support/ProgramFetches.h"

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    const std::string kind = argv[1], url = argv[2], service = argv[3], ca = argv[4];
    if (ca != "-") SetTrustedCaFile(ca);
    const bool meipai = kind == "meipai";
    return benchsupport::TimeFetches(
        std::atoi(argv[5]), meipai ? benchsupport::kMeipaiResult : benchsupport::kChangbaResult,
        [&] {
            return meipai ? benchsupport::ProgramMeipaiFetch(url)
                          : benchsupport::ProgramChangbaFetch(url, service);
        });
}
