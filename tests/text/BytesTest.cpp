/*
 * Checks the byte-buffer helpers on data holding NUL bytes. Literals pass through B with an
 * explicit count, and the cases then cover conversion to and from Text, cutting and searching.
 * Positions start at 1, and the tables include the -1 of a failed search as input.
 */
#include <gtest/gtest.h>

#include "text/TextToolkit.h"

namespace {

// n is needed because a NUL inside the literal would end any length scan; it leaves out the
// literal's own terminator.
Bytes B(const char* s, std::size_t n) {
    return Bytes(reinterpret_cast<const unsigned char*>(s),
                 reinterpret_cast<const unsigned char*>(s) + n);
}

TEST(TextBytes, ToBytesHasNoTerminatingNul) {
    const Text marker = "<script src=\"/js/";
    const Bytes bytes = ToBytes(marker);
    EXPECT_EQ(BytesLength(bytes), TextLength(marker));
    EXPECT_EQ(Bytes(marker.begin(), marker.end()), bytes);
    EXPECT_EQ(BytesLength(ToBytes("")), 0);
}

TEST(TextBytes, ToTextStopsAtFirstNul) {
    EXPECT_EQ(ToText(B("ab\0cd", 5)), "ab");
    EXPECT_EQ(ToText(B("\0ab", 3)), "");
    EXPECT_EQ(ToText(B("abc", 3)), "abc");
    EXPECT_EQ(ToText(Bytes()), "");
    EXPECT_EQ(ToText(B("\xC4\xE3", 2)), "\xC4\xE3");
}

TEST(TextBytes, MidBytesCutsAndClamps) {
    // The NUL takes position 3 like any other byte, so start 2 with length 3 yields b, NUL, c.
    const Bytes page = B("ab\0cdef", 7);
    const struct {
        const char* name;
        int start;
        int length;
        Bytes expected;
    } cases[] = {
        {"inner range across a NUL", 2, 3, B("b\0c", 3)},
        {"length 0", 3, 0, {}},
        {"negative length from a failed search", 3, -1, {}},
        {"length 0 past the end", 100, 0, {}},
        {"negative length past the end", 100, -5, {}},
        {"runs past the end", 6, 10, B("ef", 2)},
        {"start past the end", 8, 2, {}},
        {"start below 1 counts as 1", 0, 2, B("ab", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MidBytes(page, c.start, c.length), c.expected);
    }
}

TEST(TextBytes, FindBytesAcrossNul) {
    // Bytes by position: x 1, NUL 2, mark 3 to 6, NUL 7, mark 8 to 11. Starting at 9 leaves three
    // bytes, too few for mark.
    const Bytes page = B("x\0mark\0mark", 11);
    const Bytes mark = ToBytes("mark");
    const struct {
        const char* name;
        Bytes sought;
        int start;
        int expected;
    } cases[] = {
        {"first occurrence", mark, 1, 3},
        {"position from the whole buffer", mark, 4, 8},
        {"start -1 of a failed search", mark, -1, 3},
        {"start exactly at an occurrence", mark, 8, 8},
        {"sought longer than the rest", mark, 9, -1},
        {"start past the end", mark, 12, -1},
        {"sought holding a NUL", B("\0m", 2), 3, 7},
        {"bytes compare exactly", ToBytes("MARK"), 1, -1},
        {"empty sought", Bytes(), 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindBytes(page, c.sought, c.start), c.expected);
    }
    EXPECT_EQ(FindBytes(Bytes(), mark), -1);
}

}  // namespace
