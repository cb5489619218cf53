/*
 * Checks that exactly the first "amp;" is cut out and all other text stays, or that text without
 * one returns unchanged.
 */
#include "FuzzCheck.h"
#include "resolvers/ChangbaSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const Text address = FuzzTexts(data, size, 1)[0];
    const Text result = RemoveFirstAmp(address);
    const auto p = address.find("amp;");
    if (p == std::string::npos) {
        FUZZ_CHECK(result == address);
    } else {
        FUZZ_CHECK(result == address.substr(0, p) + address.substr(p + 4));
    }
    return 0;
}
