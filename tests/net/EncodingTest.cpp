/*
 * Checks the conversion of page bytes between encodings at three levels: ConvertEncoding for a
 * named pair, IsValidUtf8 as the strict test of a byte sequence, and ConvertBodyBytes with
 * ConvertBodyText for whole bodies. The levels treat bad input differently: ConvertEncoding skips
 * what it cannot convert and keeps the rest, while a body with a single invalid byte comes back
 * unchanged. Tables of raw bytes drive the tests, so the source file's own encoding plays no part.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/BodyConversion.h"
#include "net/Encoding.h"

namespace {

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct ConvertCase {
    const char* name;
    std::string input;
    const char* from;
    const char* to;
    std::string expected;
};

TEST(ConvertEncoding, Table) {
    // Some literals are split because a hex escape takes every hex digit after it: "\x80b" would
    // be read as one escape. For the emoji, U+1F600 lies 62976 past U+10000, which is 4*12600 +
    // 9*1260 + 123*10 + 6; added to the base 90 30 81 30 this gives 94 39 FC 36. An unknown
    // encoding name yields an empty result, just as empty input does.
    const ConvertCase cases[] = {
        {"valid UTF-8 to GB18030", "ab\xE4\xB8\xAD\xE6\x96\x87", "UTF-8", "GB18030",
         "ab\xD6\xD0\xCE\xC4"},
        {"invalid byte in the middle is skipped",
         "a\xFF\xE4\xB8\xAD"
         "b",
         "UTF-8", "GB18030",
         "a\xD6\xD0"
         "b"},
        {"stray continuation bytes are skipped",
         "a\x80\x80"
         "b",
         "UTF-8", "GB18030", "ab"},
        {"sequence cut off at the end is dropped", "ab\xE4\xB8", "UTF-8", "GB18030", "ab"},
        {"emoji takes four GB18030 bytes",
         "a\xF0\x9F\x98\x80"
         "b",
         "UTF-8", "GB18030",
         "a\x94\x39\xFC\x36"
         "b"},
        {"vertical form takes the two-byte code of the private-use one before it", "\xEF\xB8\x90",
         "UTF-8", "GB18030", "\xA6\xD9"},
        {"private-use character without a GB18030 code here is skipped",
         "a\xEE\x9E\x8D"
         "b",
         "UTF-8", "GB18030", "ab"},
        {"character the target lacks is skipped",
         "a\xF0\x9F\x98\x80"
         "b",
         "UTF-8", "GBK", "ab"},
        {"GB18030 back to UTF-8", "\xD6\xD0\xCE\xC4", "GB18030", "UTF-8",
         "\xE4\xB8\xAD\xE6\x96\x87"},
        {"empty input", "", "UTF-8", "GB18030", ""},
        {"unknown source encoding", "abc", "NO-SUCH-CODE", "GB18030", ""},
        {"unknown target encoding", "abc", "UTF-8", "NO-SUCH-CODE", ""},
    };
    for (const auto& c : cases) {
        // Names the failing row, since all rows share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConvertEncoding(B(c.input), c.from, c.to), B(c.expected));
    }
}

TEST(ConvertEncoding, LargeInputWithScatteredInvalidBytes) {
    // Several megabytes with an invalid byte every kilobyte: all of the rest comes through.
    std::string input;
    std::string expected;
    for (int i = 0; i < 4000; ++i) {
        const std::string block = std::string(1000, 'x') + "\xE4\xB8\xAD";
        // The bad byte follows a complete character, so skipping it must harm neither neighbour.
        // In all, 4016000 bytes go in and 4008000 are expected.
        input += block + "\xFF";
        expected += std::string(1000, 'x') + "\xD6\xD0";
    }
    EXPECT_EQ(ConvertEncoding(B(input), "UTF-8", "GB18030"), B(expected));
}

TEST(IsValidUtf8, Table) {
    // The false rows sit just past each limit: E0 80 AF would spell U+002F in three bytes, ED A0
    // 80 is U+D800, and F4 90 80 80 is U+110000, one above the highest valid row.
    const struct {
        const char* name;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ascii", "plain <html>", true},
        {"two, three and four byte forms", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", true},
        {"highest code point U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"overlong two-byte form", "\xC0\x80", false},
        {"overlong three-byte form", "\xE0\x80\xAF", false},
        {"overlong four-byte form", "\xF0\x8F\xBF\xBF", false},
        {"surrogate half", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"stray continuation byte", "a\x80", false},
        {"cut off at the end", "a\xE4\xB8", false},
        {"GBK text", "\xC4\xE3\xBA\xC3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidUtf8(B(c.bytes)), c.valid);
    }
}

TEST(ConvertBody, Table) {
    // Validity is decided for the body as a whole: E4 B8 AD alone becomes D6 D0, but with FF after
    // it all four bytes stay. The emoji row needs GB18030 as target, as plain GBK has no code for
    // it.
    const struct {
        const char* name;
        std::string body;
        std::string expected;
    } cases[] = {
        {"ascii unchanged", "<a href=\"x\">", "<a href=\"x\">"},
        {"UTF-8 converted, markers intact", "<p>\xE4\xB8\xAD</p>", "<p>\xD6\xD0</p>"},
        {"character outside GBK does not cut the text", "x\xF0\x9F\x98\x80pcsong_photos",
         "x\x94\x39\xFC\x36pcsong_photos"},
        {"not UTF-8: taken as GBK already", "\xC4\xE3\xBA\xC3<b>", "\xC4\xE3\xBA\xC3<b>"},
        {"UTF-8 with one invalid byte: taken as GBK", "\xE4\xB8\xAD\xFF", "\xE4\xB8\xAD\xFF"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConvertBodyBytes(B(c.body)), B(c.expected));
        // The byte and text variants must agree on every row.
        EXPECT_EQ(ConvertBodyText(c.body), c.expected);
    }
}

}  // namespace
