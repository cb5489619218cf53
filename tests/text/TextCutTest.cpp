/*
 * Checks the helpers that cut, replace, trim and build Text. Lengths and positions count bytes, so
 * a cut may split a double-byte character and must still return the exact bytes. Most tests are
 * tables whose rows go past either end of the text or pass zero and negative counts.
 */
#include <gtest/gtest.h>

#include "text/TextToolkit.h"

namespace {

// "你好" in GBK: two double-byte characters.
const Text kNiHao = "\xC4\xE3\xBA\xC3";

// Three bytes of kNiHao are the whole first character and the first half of the second.
TEST(TextLeft, CountsBytes) {
    const struct {
        const char* name;
        Text text;
        int n;
        Text expected;
    } cases[] = {
        {"shorter than text", "abcdef", 3, "abc"},
        {"count past the end gives whole text", "abc", 1000, "abc"},
        {"count 0", "abc", 0, ""},
        {"negative count", "abc", -5, ""},
        {"cut inside a double-byte character", kNiHao, 3, "\xC4\xE3\xBA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LeftText(c.text, c.n), c.expected);
    }
}

// The notice arrives in chunks whose borders may fall inside a character.
TEST(TextLeft, ChunksJoinBackByteForByte) {
    const Text text = "a" + kNiHao + "b" + kNiHao;
    for (int n = 0; n <= TextLength(text); ++n) {
        SCOPED_TRACE(n);
        // The second cut starts one byte after the first ends. At n equal to the full length it
        // starts one past the end with length 0 and must add nothing.
        const Text joined = LeftText(text, n) + MidText(text, n + 1, TextLength(text) - n);
        EXPECT_EQ(joined, text);
    }
}

TEST(TextLeft, EndsAtNulWrittenInPlace) {
    Text buffer = BlankText(1000);
    // The explicit count copies the bytes after the NUL too, and the buffer stays 1000 bytes long.
    // LeftText must therefore stop at the NUL in third place, not at the count of 5.
    buffer.replace(0, 5, "ab\0cd", 5);
    EXPECT_EQ(LeftText(buffer, 5), "ab");
    EXPECT_EQ(LeftText(buffer, 2), "ab");
    EXPECT_EQ(LeftText(buffer, 1), "a");
}

// Start 0 is moved to 1 with the length kept, so length 2 gives "ab" and not just "a".
TEST(TextMid, CutsAndClamps) {
    const struct {
        const char* name;
        Text text;
        int start;
        int length;
        Text expected;
    } cases[] = {
        {"inner range", "abcdef", 2, 3, "bcd"},
        {"length 0", "abcdef", 2, 0, ""},
        {"negative length", "abcdef", 2, -1, ""},
        {"runs past the end", "abcdef", 5, 10, "ef"},
        {"start one past the end", "abc", 4, 2, ""},
        {"start far past the end", "abc", 1000, 2, ""},
        {"start below 1 counts as 1", "abc", 0, 2, "ab"},
        {"cut inside a double-byte character", kNiHao, 2, 2, "\xE3\xBA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MidText(c.text, c.start, c.length), c.expected);
    }
}

// A start below 1 leaves the text alone here, whereas MidText moves it to 1. The -1 of a failed
// search can thus be passed straight in without deleting the beginning of the text. A start past
// the end appends the replacement, however far past it is.
TEST(TextReplaceRange, ReplacesDeletesOrLeavesAlone) {
    const Text url = "http://a/?x=1&amp;y=2&amp;z";
    const int amp = FindText(url, "amp;", 1, false);
    // The later rows use this position, so a wrong one stops the test here. The & is at 14 and
    // stays when the four bytes from 15 are removed.
    ASSERT_EQ(amp, 15);
    const struct {
        const char* name;
        Text text;
        int start;
        int length;
        Text replacement;
        Text expected;
    } cases[] = {
        {"first amp; removed, later ones stay", url, amp, 4, "", "http://a/?x=1&y=2&amp;z"},
        {"start -1 of a failed search", url, -1, 4, "", url},
        {"start 0", url, 0, 4, "", url},
        {"with a replacement", "abcdef", 2, 3, "XY", "aXYef"},
        {"length past the end", "abcdef", 5, 100, "", "abcd"},
        {"start just past the end appends", "abc", 4, 2, "Z", "abcZ"},
        {"start far past the end", "abc", 100, 2, "Z", "abcZ"},
        {"negative length", "abcdef", 2, -1, "Z", "abcdef"},
        {"length 0 inserts", "abc", 2, 0, "Z", "aZbc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceRange(c.text, c.start, c.length, c.replacement), c.expected);
    }
    // Leaving out the replacement deletes the range.
    EXPECT_EQ(ReplaceRange("a&amp;b", 3, 4), "a&b");
}

TEST(TextTrim, RemovesOnlyOuterSpaces) {
    const struct {
        const char* name;
        Text text;
        Text expected;
    } cases[] = {
        {"both ends, inner kept", "  a b  ", "a b"},
        {"spaces only", "    ", ""},
        {"empty", "", ""},
        {"nothing to trim", "ab", "ab"},
        {"tab and CR are not spaces", "\ta\r", "\ta\r"},
        {"single space around a character", " x ", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrimText(c.text), c.expected);
    }
}

TEST(TextMake, CharAndBlankText) {
    // A Text never holds a NUL, so code 0 gives an empty text and not a one-byte one.
    EXPECT_EQ(CharText(0), "");
    EXPECT_EQ(TextLength(CharText(0)), 0);
    EXPECT_EQ(CharText('A'), "A");
    EXPECT_EQ(CharText(0xC4), "\xC4");

    const Text blank = BlankText(1000);
    EXPECT_EQ(TextLength(blank), 1000);
    // Finding no byte other than a space shows that the whole length is filled.
    EXPECT_EQ(blank.find_first_not_of(' '), Text::npos);
    EXPECT_EQ(BlankText(0), "");
}

TEST(TextJoin, MissingPieceAddsNothing) {
    const Text missing;
    EXPECT_EQ(Text("ab") + missing + "cd", "abcd");
    EXPECT_EQ(TextLength(missing), 0);
}

}  // namespace
