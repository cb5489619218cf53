#include "net/Utf8ToGb18030.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "net/Utf8.h"

namespace net_detail {

namespace {

struct IconvDeleter {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvPtr = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvDeleter>;

// A GB18030 code packed little-endian into 32 bits. Every code of a character from U+0080 up is
// two bytes, or four when its second byte is a digit (0x30-0x39), so the length follows from the
// code itself and the table stays at 256 KB.
using PackedCode = std::uint32_t;
static_assert(std::endian::native == std::endian::little, "codes are packed little-endian");
constexpr PackedCode kNoCode = 0;    // GB18030 has no code for the character
constexpr PackedCode kAskIconv = 1;  // a code of another form: converted one by one

std::size_t CodeLength(PackedCode code) {
    const unsigned second = (code >> 8) & 0xFFu;
    return second >= 0x30 && second <= 0x39 ? 4 : 2;
}

IconvPtr OpenFromUtf32() {
    const iconv_t cd = iconv_open("GB18030", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1))) return nullptr;
    return IconvPtr(cd);
}

// One character through iconv: its code's bytes and their number (0 when it has none).
std::size_t Encode(iconv_t cd, std::uint32_t cp, unsigned char* code) {
    std::array<unsigned char, 4> in{static_cast<unsigned char>(cp),
                                    static_cast<unsigned char>(cp >> 8),
                                    static_cast<unsigned char>(cp >> 16), 0};
    char* inPtr = reinterpret_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = reinterpret_cast<char*>(code);
    std::size_t outLeft = 4;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return 0;
    return 4 - outLeft;
}

PackedCode Pack(const unsigned char* code, std::size_t length) {
    if (length == 0) return kNoCode;
    PackedCode packed = 0;
    std::memcpy(&packed, code, length);
    return (length == 2 || length == 4) && CodeLength(packed) == length ? packed : kAskIconv;
}

// The codes of the Basic Multilingual Plane, asked of iconv once per process, so the fast path
// writes exactly what iconv writes. Empty when iconv has no GB18030.
const std::vector<PackedCode>& BmpCodes() {
    static const std::vector<PackedCode> codes = [] {
        std::vector<PackedCode> table;
        const IconvPtr cd = OpenFromUtf32();
        if (!cd) return table;
        table.resize(0x10000, kNoCode);
        for (std::uint32_t cp = 0x80; cp < 0x10000; ++cp) {
            if (cp >= 0xD800 && cp <= 0xDFFF) continue;
            unsigned char code[4];
            table[cp] = Pack(code, Encode(cd.get(), cp, code));
        }
        return table;
    }();
    return codes;
}

// The length of the run of ASCII bytes at the start, eight bytes at a time: most of a page is
// markup.
std::size_t AsciiRun(const unsigned char* bytes, std::size_t size) {
    std::size_t n = 0;
    for (std::uint64_t word = 0; n + 8 <= size; n += 8) {
        std::memcpy(&word, bytes + n, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (n < size && bytes[n] < 0x80) ++n;
    return n;
}

// The three-byte sequences of U+1000 to U+CFFF and U+E000 to U+FFFF (CJK text among them) have
// no special bounds on their second byte, so they are decoded here without the general checks.
bool PlainThreeByte(const unsigned char* bytes, std::size_t size) {
    const unsigned char lead = bytes[0];
    return size >= 3 && lead >= 0xE1 && lead != 0xED && lead <= 0xEF && (bytes[1] & 0xC0) == 0x80 &&
           (bytes[2] & 0xC0) == 0x80;
}

}  // namespace

Bytes Utf8ToGb18030(const Bytes& bytes, bool* ok) {
    const std::vector<PackedCode>& bmp = BmpCodes();
    *ok = !bmp.empty();
    if (!*ok) return {};
    IconvPtr slow;  // for characters beyond the BMP and codes of another form, opened on need
    Bytes out(bytes.size() + 16);
    std::size_t written = 0;
    const unsigned char* in = bytes.data();
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size;) {
        if (out.size() - written < 8) out.resize(out.size() + out.size() / 2 + 16);
        if (in[i] < 0x80) {
            const std::size_t ascii = AsciiRun(in + i, std::min(size - i, out.size() - written));
            std::memcpy(out.data() + written, in + i, ascii);
            written += ascii;
            i += ascii;
            continue;
        }
        std::uint32_t cp = 0;
        if (PlainThreeByte(in + i, size - i)) {
            cp = ((in[i] & 0x0Fu) << 12) | ((in[i + 1] & 0x3Fu) << 6) | (in[i + 2] & 0x3Fu);
            i += 3;
        } else if (const std::size_t length = DecodeUtf8(in + i, size - i, &cp)) {
            i += length;
        } else {
            ++i;  // a byte that starts no well-formed sequence is stepped over, as iconv does
            continue;
        }
        const PackedCode code = cp < 0x10000 ? bmp[cp] : kAskIconv;
        if (code > kAskIconv) {
            std::memcpy(out.data() + written, &code, 4);
            written += CodeLength(code);
        } else if (code == kAskIconv) {
            if (!slow) slow = OpenFromUtf32();
            if (slow) written += Encode(slow.get(), cp, out.data() + written);
        }
    }
    out.resize(written);
    return out;
}

}  // namespace net_detail
