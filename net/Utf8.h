#pragma once
// Strict UTF-8 decoding: no overlong forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <cstdint>

namespace net_detail {

// Decodes the sequence at bytes[0..size); returns its length (1 to 4), or 0 when the bytes there
// are not a whole well-formed sequence.
inline std::size_t DecodeUtf8(const unsigned char* bytes, std::size_t size, std::uint32_t* cp) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) {
        *cp = lead;
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;   // bounds of the second byte rule out overlongs,
    unsigned char high = 0xBF;  // surrogates and code points above U+10FFFF
    std::uint32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (size < length || bytes[1] < low || bytes[1] > high) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80) return 0;
        value = (value << 6) | (bytes[k] & 0x3Fu);
    }
    *cp = value;
    return length;
}

}  // namespace net_detail
