#pragma once
// A small stand-in for the four WinINet calls of the notice fetch, over libcurl's multi
// interface. Handles are opaque; a NULL handle is harmless everywhere; the count is 0 after
// every failed read and at the end of the body.

#include <cstdint>

using HINTERNET = void*;
using DWORD = std::uint32_t;
using BOOL = int;

constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000u;

HINTERNET InternetOpenA(const char* agent, DWORD accessType, const char* proxy,
                        const char* proxyBypass, DWORD flags);
HINTERNET InternetOpenUrlA(HINTERNET internet, const char* url, const char* headers,
                           DWORD headersLength, DWORD flags, std::uintptr_t context);
BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD bytesToRead, DWORD* bytesRead);
BOOL InternetCloseHandle(HINTERNET handle);
