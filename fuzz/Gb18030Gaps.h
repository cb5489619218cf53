#pragma once
// The characters that glibc's GB18030 converter has no code for: 24 private-use code points whose
// old two-byte codes it gives to the standard vertical forms and CJK characters instead. UTF-8 to
// GB18030 drops them (as any character the target lacks), so a round trip keeps all but these.

#include <cstdint>

#include "net/Utf8.h"
#include "text/Text.h"

inline bool HasNoGb18030Code(std::uint32_t cp) {
    static constexpr std::uint32_t kSingles[] = {0xE816, 0xE817, 0xE818, 0xE81E, 0xE826,
                                                 0xE82B, 0xE82C, 0xE831, 0xE832, 0xE83B,
                                                 0xE843, 0xE854, 0xE855, 0xE864};
    if (cp >= 0xE78D && cp <= 0xE796) return true;
    for (const std::uint32_t single : kSingles)
        if (cp == single) return true;
    return false;
}

// Well-formed UTF-8 without the characters above.
inline Bytes WithoutGb18030Gaps(const Bytes& utf8) {
    Bytes kept;
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = net_detail::DecodeUtf8(utf8.data() + i, utf8.size() - i, &cp);
        if (length == 0) return utf8;  // not UTF-8: nothing to leave out
        if (!HasNoGb18030Code(cp))
            kept.insert(kept.end(), utf8.begin() + i, utf8.begin() + i + length);
        i += length;
    }
    return kept;
}
