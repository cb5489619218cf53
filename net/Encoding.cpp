#include "net/Encoding.h"

#include <iconv.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "net/Utf8.h"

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

// The output of one conversion. Most pages shrink or keep their size on the way (CJK text: 3
// bytes to 2), so the buffer starts at the input's size and grows by half when it runs out.
class Output {
  public:
    explicit Output(iconv_t converter, std::size_t inputSize)
        : m_converter(converter), m_out(inputSize + 16) {}

    // Converts a run; a byte that cannot be converted is stepped over and the conversion goes
    // on, so the work stays linear in the input. A sequence cut off at the run's end is dropped.
    void Convert(const unsigned char* bytes, std::size_t length) {
        // iconv takes char* for its input even though it never writes there.
        char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes));
        std::size_t inLeft = length;
        while (inLeft > 0) {
            if (Step(&in, &inLeft)) return;
            if (errno == E2BIG) {
                Grow();
            } else if (errno == EILSEQ) {
                ++in;
                --inLeft;
            } else {
                return;  // EINVAL: the rest is an incomplete sequence
            }
        }
    }

    Bytes Finish() {
        while (!Step(nullptr, nullptr) && errno == E2BIG) Grow();
        m_out.resize(m_written);
        return std::move(m_out);
    }

  private:
    // One iconv call into the free space; true when it converted everything it was given.
    bool Step(char** in, std::size_t* inLeft) {
        char* outPtr = reinterpret_cast<char*>(m_out.data() + m_written);
        std::size_t outLeft = m_out.size() - m_written;
        const std::size_t result = iconv(m_converter, in, inLeft, &outPtr, &outLeft);
        m_written = m_out.size() - outLeft;
        return result != static_cast<std::size_t>(-1);
    }
    void Grow() { m_out.resize(m_out.size() + m_out.size() / 2 + 16); }

    iconv_t m_converter;
    Bytes m_out;
    std::size_t m_written = 0;
};

// UTF-8 and GB18030 write ASCII as the same single bytes.
bool AsciiCompatible(const char* name) {
    return strcasecmp(name, "UTF-8") == 0 || strcasecmp(name, "GB18030") == 0;
}

}  // namespace

// Plain iconv, also for the pages: a table of our own would cost more to build on first use
// than it saves over the few fetches of one run.
Bytes ConvertEncoding(const Bytes& bytes, const char* from, const char* to) {
    // Most texts crossing between the windows and the system are plain ASCII (addresses).
    if (from && to && AsciiCompatible(from) && AsciiCompatible(to) &&
        std::all_of(bytes.begin(), bytes.end(), [](unsigned char c) { return c < 0x80; })) {
        return bytes;
    }
    const IconvPtr converter = OpenConverter(from, to);
    if (!converter) return {};
    Output output(converter.get(), bytes.size());
    output.Convert(bytes.data(), bytes.size());
    return output.Finish();
}

bool IsValidUtf8(const Bytes& bytes) {
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = net_detail::DecodeUtf8(bytes.data() + i, bytes.size() - i, &cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}
