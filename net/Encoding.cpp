#include "net/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

struct IconvDeleter {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvPtr = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvDeleter>;

IconvPtr OpenConverter(const char* from, const char* to) {
    if (!from || !to) return nullptr;
    const iconv_t cd = iconv_open(to, from);
    if (cd == kNoConverter) return nullptr;
    return IconvPtr(cd);
}

}  // namespace

Bytes ConvertEncoding(const Bytes& bytes, const char* from, const char* to) {
    const IconvPtr converter = OpenConverter(from, to);
    if (!converter) return {};

    // Most pages shrink or keep their size on the way (CJK text: 3 bytes to 2), so the output
    // starts at the input's size and grows by half when it runs out.
    Bytes out(bytes.size() + 16);
    std::size_t written = 0;
    // iconv takes char* for its input even though it never writes there.
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    std::size_t inLeft = bytes.size();

    // One pass over the input; a byte that cannot be converted is stepped over and the
    // conversion goes on, so the work stays linear in the input. A flush call ends the run.
    bool flushing = false;
    for (;;) {
        char* outPtr = reinterpret_cast<char*>(out.data() + written);
        std::size_t outLeft = out.size() - written;
        const std::size_t result = flushing
                                       ? iconv(converter.get(), nullptr, nullptr, &outPtr, &outLeft)
                                       : iconv(converter.get(), &in, &inLeft, &outPtr, &outLeft);
        written = out.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) {
            if (flushing) break;
            flushing = true;
            continue;
        }
        if (errno == E2BIG) {
            out.resize(out.size() + out.size() / 2);
        } else if (!flushing && errno == EILSEQ && inLeft > 0) {
            ++in;
            --inLeft;
        } else if (!flushing && errno == EINVAL) {
            // A sequence cut off at the end: dropped.
            inLeft = 0;
        } else {
            break;
        }
    }
    out.resize(written);
    return out;
}

bool IsValidUtf8(const Bytes& bytes) {
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;   // bounds of the second byte rule out overlongs,
        unsigned char high = 0xBF;  // surrogates and code points above U+10FFFF
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (size - i < length) return false;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}
