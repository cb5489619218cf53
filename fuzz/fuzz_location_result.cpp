#include "FuzzCheck.h"
#include "resolvers/ChangbaSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const Text block = FuzzTexts(data, size, 1)[0];
    const Text result = LocationResult(block);
    if (block.find("Location: ") == std::string::npos) {
        FUZZ_CHECK(result == kFetchFailed);
        return 0;
    }
    // A value is a trimmed piece of one line of the block.
    FUZZ_CHECK(result.find("\r\n") == std::string::npos);
    FUZZ_CHECK(result.empty() || (result.front() != ' ' && result.back() != ' '));
    FUZZ_CHECK(block.find(result) != std::string::npos);
    return 0;
}
