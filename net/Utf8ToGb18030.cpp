#include "net/Utf8ToGb18030.h"

#include <iconv.h>

#include <array>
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

struct Code {
    std::array<unsigned char, 4> bytes{};
    unsigned char length = 0;  // 0: GB18030 has no code for the character
};

IconvPtr OpenFromUtf32() {
    const iconv_t cd = iconv_open("GB18030", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1))) return nullptr;
    return IconvPtr(cd);
}

// One character through iconv.
Code Encode(iconv_t cd, std::uint32_t cp) {
    std::array<unsigned char, 4> in{static_cast<unsigned char>(cp),
                                    static_cast<unsigned char>(cp >> 8),
                                    static_cast<unsigned char>(cp >> 16), 0};
    Code code;
    char* inPtr = reinterpret_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = reinterpret_cast<char*>(code.bytes.data());
    std::size_t outLeft = code.bytes.size();
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
        code.length = static_cast<unsigned char>(code.bytes.size() - outLeft);
    }
    return code;
}

// The codes of the Basic Multilingual Plane, asked of iconv once per process, so the fast path
// writes exactly what iconv writes. Empty when iconv has no GB18030.
const std::vector<Code>& BmpCodes() {
    static const std::vector<Code> codes = [] {
        std::vector<Code> table;
        const IconvPtr cd = OpenFromUtf32();
        if (!cd) return table;
        table.resize(0x10000);
        for (std::uint32_t cp = 0x80; cp < 0x10000; ++cp) {
            if (cp < 0xD800 || cp > 0xDFFF) table[cp] = Encode(cd.get(), cp);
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

}  // namespace

Bytes Utf8ToGb18030(const Bytes& bytes, bool* ok) {
    const std::vector<Code>& bmp = BmpCodes();
    *ok = !bmp.empty();
    if (!*ok) return {};
    IconvPtr supplementary;  // opened at the first character beyond the BMP
    Bytes out(bytes.size() + 16);
    std::size_t written = 0;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size;) {
        // Room for a whole run of ASCII, or for the longest code (4 bytes out for 2 in).
        const std::size_t ascii = AsciiRun(bytes.data() + i, size - i);
        const std::size_t need = written + (ascii > 4 ? ascii : 4);
        if (out.size() < need) out.resize(need + out.size() / 2);
        if (ascii > 0) {
            std::memcpy(out.data() + written, bytes.data() + i, ascii);
            written += ascii;
            i += ascii;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t length = DecodeUtf8(bytes.data() + i, size - i, &cp);
        if (length == 0) {
            ++i;  // a byte that starts no well-formed sequence is stepped over, as iconv does
            continue;
        }
        i += length;
        Code code;
        if (cp < 0x10000) {
            code = bmp[cp];
        } else {
            if (!supplementary) supplementary = OpenFromUtf32();
            if (supplementary) code = Encode(supplementary.get(), cp);
        }
        std::memcpy(out.data() + written, code.bytes.data(), 4);
        written += code.length;
    }
    out.resize(written);
    return out;
}

}  // namespace net_detail
