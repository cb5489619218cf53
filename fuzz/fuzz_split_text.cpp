#include "FuzzCheck.h"
#include "text/TextToolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const auto t = FuzzTexts(data, size, 2);
    const Text& text = t[0];
    const Text& separator = t[1].empty() ? Text("playurl=") : t[1];

    const TextList parts = SplitText(text, separator);
    FUZZ_CHECK(!parts.empty());
    // Joining the parts with the separator gives the text back; no part holds the separator
    // where the search would have found it.
    Text joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
        FUZZ_CHECK(!HasNul(parts[i]));
    }
    FUZZ_CHECK(joined == text);
    std::size_t occurrences = 0;
    for (auto p = text.find(separator); p != std::string::npos;
         p = text.find(separator, p + separator.size()))
        ++occurrences;
    FUZZ_CHECK(parts.size() == occurrences + 1);
    return 0;
}
