/*
 * Builds a player-info address from arbitrary text and checks that its fixed start and end hold
 * whatever the text contains.
 */
#include "FuzzCheck.h"
#include "resolvers/ChangbaSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const auto t = FuzzTexts(data, size, 1);
    const Text service = "http://127.0.0.1:1";
    const Text address = BuildPlayInfoAddress(t[0], 4321, service, "changba%2Ecom",
                                              "0123456789ABCDEF0123456789ABCDEF01234567");
    FUZZ_CHECK(!HasNul(address));
    // rfind from position 0 can match only at the start, so this is a prefix test.
    FUZZ_CHECK(address.rfind(service + "/servlet/playinfo?uid=", 0) == 0);
    const Text tail = "&vc=null&version=20140214&rnd=4321";
    FUZZ_CHECK(address.size() >= tail.size() &&
               address.compare(address.size() - tail.size(), tail.size(), tail) == 0);
    return 0;
}
