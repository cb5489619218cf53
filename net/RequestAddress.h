#pragma once
// What an address must become before libcurl takes it. Internal to net/.

#include <string>

namespace net_detail {

// Escapes the bytes that cannot stand in a request line: the blank as %20 and the control
// bytes 0x00-0x1F and 0x7F as %XX. Every other byte stays as it is; bytes of 0x80 and above
// (GBK text in a query, say) go out raw, as the servers expect them.
std::string EscapeForRequestLine(const std::string& address);

}  // namespace net_detail
