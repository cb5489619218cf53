#pragma once
// Encoding conversion over iconv.

#include "text/Text.h"

// bytes converted from encoding `from` into encoding `to` (iconv names). Bytes that are not valid
// in `from` are skipped and everything else is kept; an unknown encoding gives the empty buffer.
Bytes ConvertEncoding(const Bytes& bytes, const char* from, const char* to);

// True when bytes are well-formed UTF-8.
bool IsValidUtf8(const Bytes& bytes);
