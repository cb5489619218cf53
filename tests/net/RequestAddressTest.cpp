/*
 * Checks that EscapeForRequestLine percent-encodes blanks, control bytes, NUL and DEL, and passes
 * other bytes through as they are.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/RequestAddress.h"

namespace {

using net_detail::EscapeForRequestLine;

TEST(RequestAddress, EscapesOnlyWhatCannotStandInARequestLine) {
    // Escapes use two upper-case hexadecimal digits, so a carriage return becomes %0D. A percent
    // sign is left alone, even in the malformed %zz, so text that is already escaped is not
    // escaped twice. The NUL case gives its length of 12 because the literal would otherwise end
    // at the NUL.
    const struct {
        const char* name;
        std::string address;
        std::string expected;
    } cases[] = {
        {"plain address", "http://h.example/a/b?x=1&y=2#f", "http://h.example/a/b?x=1&y=2#f"},
        {"blank", "http://h.example/a b?id=1 2", "http://h.example/a%20b?id=1%202"},
        {"control bytes", "http://h/\t\r\n\x01\x1F", "http://h/%09%0D%0A%01%1F"},
        {"NUL", std::string("http://h/a\0b", 12), "http://h/a%00b"},
        {"DEL", "http://h/a\x7F", "http://h/a%7F"},
        {"GBK bytes stay raw", "http://h/q?k=\xD6\xD0\xCE\xC4", "http://h/q?k=\xD6\xD0\xCE\xC4"},
        {"bytes 0x80 and 0xFF stay raw", "http://h/\x80\xFF", "http://h/\x80\xFF"},
        {"escapes already there stay", "http://h/a%20b%zz", "http://h/a%20b%zz"},
        {"other ASCII punctuation stays", "http://h/\"<>\\^`{|}~", "http://h/\"<>\\^`{|}~"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeForRequestLine(c.address), c.expected);
    }
}

}  // namespace
