#include <algorithm>

#include "net/Encoding.h"
#include "net/HttpServices.h"
#include "text/TextToolkit.h"

namespace {

bool IsAscii(const Bytes& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b < 0x80; });
}

}  // namespace

// GB18030 rather than GBK as the target: it holds every Unicode character, so a character
// outside GBK (an emoji, say) cannot end the conversion early.
Bytes ConvertBodyBytes(const Bytes& body) {
    if (IsAscii(body) || !IsValidUtf8(body)) return body;
    return ConvertEncoding(body, "UTF-8", "GB18030");
}

Text ConvertBodyText(const Text& body) { return ToText(ConvertBodyBytes(ToBytes(body))); }
