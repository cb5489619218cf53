/*
 * Checks that valid UTF-8 survives conversion to GB18030 and back, except for the gap characters,
 * and that other input returns unchanged.
 */
#include "FuzzCheck.h"
#include "Gb18030Gaps.h"
#include "net/BodyConversion.h"
#include "net/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const Bytes body(data, data + size);
    const Bytes converted = ConvertBodyBytes(body);
    if (IsValidUtf8(body)) {
        FUZZ_CHECK(ConvertEncoding(converted, "GB18030", "UTF-8") == WithoutGb18030Gaps(body));
    } else {
        FUZZ_CHECK(converted == body);
    }
    const Text text(body.begin(), body.end());
    // c_str() ends the text at its first NUL.
    const Text asText = ConvertBodyText(Text(text.c_str()));
    FUZZ_CHECK(!HasNul(asText));
    return 0;
}
