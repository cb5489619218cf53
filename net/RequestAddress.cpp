/*
 * Percent-encodes blanks and control bytes; '%' itself passes unchanged, so escapes already
 * present are not doubled.
 */
#include "net/RequestAddress.h"

namespace net_detail {

std::string EscapeForRequestLine(const std::string& address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(address.size());
    for (const char c : address) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the <= 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace net_detail
