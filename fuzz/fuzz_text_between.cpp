#include "FuzzCheck.h"
#include "text/TextBetween.h"
#include "text/TextToolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const auto t = FuzzTexts(data, size, 3);
    const Text& text = t[0];
    const Text& left = t[1].empty() ? Text("<") : t[1];
    const Text& right = t[2].empty() ? Text(">") : t[2];

    int found = 0;
    const Text exact = TextBetween(text, left, right, 1, &found);
    FUZZ_CHECK(!HasNul(exact));
    if (found == -1) {
        FUZZ_CHECK(exact.empty());
    } else {
        // The value stands right behind the first left marker and ends before the first right
        // marker after it, so it can never hold the right marker.
        const auto a = text.find(left);
        FUZZ_CHECK(a != std::string::npos);
        FUZZ_CHECK(found == static_cast<int>(a + left.size()) + 1);
        FUZZ_CHECK(text.compare(a + left.size(), exact.size(), exact) == 0);
        FUZZ_CHECK(text.compare(a + left.size() + exact.size(), right.size(), right) == 0);
        FUZZ_CHECK(exact.find(right) == std::string::npos);
    }

    const Text blind = TextBetweenNoCase(text, left, right);
    FUZZ_CHECK(!HasNul(blind));
    FUZZ_CHECK(blind.size() <= text.size());
    if (!blind.empty()) FUZZ_CHECK(FindText(blind, right, 1, true) == -1);
    return 0;
}
