/*
 * Cuts the script address out of arbitrary page bytes and checks the result and its two flags
 * against plain searches of the same bytes.
 */
#include "FuzzCheck.h"
#include "resolvers/ChangbaSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const Bytes page(data, data + size);
    const PlayerScriptCut cut = CutPlayerScriptAddress(page);
    const std::string bytes(page.begin(), page.end());
    FUZZ_CHECK(!HasNul(cut.scriptAddress));
    FUZZ_CHECK(cut.scriptAddress.find('"') == std::string::npos);
    FUZZ_CHECK(cut.mvMarkFound == (bytes.find("pcsong_photos") != std::string::npos));
    // Checked one way only: the marker's presence alone doesn't require the flag.
    if (cut.scriptMarkerFound) FUZZ_CHECK(bytes.find("<div><script src=\"") != std::string::npos);
    if (!cut.scriptAddress.empty()) FUZZ_CHECK(bytes.find(cut.scriptAddress) != std::string::npos);
    return 0;
}
