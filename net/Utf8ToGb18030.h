#pragma once
// UTF-8 to GB18030 by table: the pages of the Meipai and Kuaishou fetches go this way, and
// glibc's iconv is several times slower than the request itself for a large page.

#include "text/Text.h"

namespace net_detail {

// The same bytes as iconv from "UTF-8" to "GB18030" with invalid input skipped. Sets ok to false
// (and returns nothing) when the table cannot be built.
Bytes Utf8ToGb18030(const Bytes& bytes, bool* ok);

}  // namespace net_detail
