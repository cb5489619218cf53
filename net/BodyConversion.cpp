#include "net/BodyConversion.h"

#include "net/Encoding.h"
#include "text/TextToolkit.h"

// GB18030 rather than GBK as the target: it holds every Unicode character, so a character
// outside GBK (an emoji, say) cannot end the conversion early. ConvertEncoding passes plain
// ASCII through as it is.
Bytes ConvertBodyBytes(const Bytes& body) {
    if (!IsValidUtf8(body)) return body;
    return ConvertEncoding(body, "UTF-8", "GB18030");
}

Text ConvertBodyText(const Text& body) { return ToText(ConvertBodyBytes(ToBytes(body))); }
