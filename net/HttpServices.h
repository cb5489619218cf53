#pragma once
// The HTTP client the resolvers rely on, over libcurl.
// Every call is synchronous and always returns; on any failure the result is empty.

#include "text/Text.h"

// WinINet's INTERNET_FLAG_NO_AUTO_REDIRECT: the answer to the request itself comes back.
constexpr unsigned kNoAutoRedirect = 0x200000;

// GET address; the response body as bytes (redirects followed).
Bytes HttpGetBytes(const Text& address);
// GET address with request flags; the body as text (ends at its first NUL). When headerBlock is
// given it receives the answer's header lines, each ended by CR LF (the status line first).
Text HttpRequest(const Text& address, unsigned flags = 0, Text* headerBlock = nullptr);
// GET address; the body as bytes (the Meipai and Kuaishou pages).
Bytes ReadUrlBytes(const Text& address);
