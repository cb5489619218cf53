#pragma once
// Shared bits of the network tests: a fixture that puts the process-wide knobs back after each
// test, and a stopwatch for "this ended quickly" checks.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "net/NetSettings.h"

class NetTest : public ::testing::Test {
  protected:
    void TearDown() override {
        SetWaitHook(nullptr);
        SetHttpTimeouts(HttpTimeouts{});
        SetWinInetTimeouts(WinInetTimeouts{});
        SetBodyBounds(BodyBounds{});
        SetTrustedCaFile("");
        ResetCancellation();
    }
};

class Stopwatch {
  public:
    long ElapsedMs() const {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - m_start)
                                     .count());
    }

  private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Bytes that differ from position to position, so that a lost or repeated piece shows.
inline std::string PatternBody(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return body;
}
