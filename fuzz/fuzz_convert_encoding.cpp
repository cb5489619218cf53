#include "FuzzCheck.h"
#include "Gb18030Gaps.h"
#include "net/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const Bytes input(data, data + size);
    const Bytes gb = ConvertEncoding(input, "UTF-8", "GB18030");
    // Well-formed UTF-8 comes back unchanged but for the 24 private-use characters this iconv
    // has no GB18030 code for; anything else loses only its invalid bytes, and what is left
    // converts back cleanly.
    const Bytes back = ConvertEncoding(gb, "GB18030", "UTF-8");
    FUZZ_CHECK(IsValidUtf8(back));
    if (IsValidUtf8(input)) FUZZ_CHECK(back == WithoutGb18030Gaps(input));
    FUZZ_CHECK(back.size() <= input.size());
    return 0;
}
