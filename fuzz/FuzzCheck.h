#pragma once
// A failed property aborts, so libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

inline bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// Splits the input into up to n texts at 0xFF bytes (texts never hold NUL, so NULs are dropped).
#include <vector>
inline std::vector<std::string> FuzzTexts(const unsigned char* data, std::size_t size,
                                          std::size_t n) {
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && texts.size() < n) {
            texts.emplace_back();
        } else if (data[i] != 0) {
            texts.back().push_back(static_cast<char>(data[i]));
        }
    }
    texts.resize(n);
    return texts;
}
