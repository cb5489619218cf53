/*
 * Checks FindText in two ways: a table of hand-worked cases run as one parameterized test, and
 * comparisons with expected positions that come from construction or from a plain scan. The table
 * fixes the edge rules for start, empty input and case folding. The generated texts then look for
 * alignments and partial matches that the table does not list. The last test uses the search as a
 * loop, each result feeding the next start.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "text/TextToolkit.h"

namespace {

// One row of the table; start and expected are byte positions from 1, and an expected -1 means
// nothing is found.
struct FindCase {
    const char* name;
    Text text;
    Text sought;
    int start;
    bool ignoreCase;
    int expected;
};

// The pairs [ and {, @ and `, and \xC4 and \xE4 each differ by 0x20, just as a capital differs
// from its small letter, so folding by that bit without a letter check would fail these rows. In
// the header rows the status line takes 12 bytes and its line break 2, which puts the name at 15.
const FindCase kFindCases[] = {
    {"position counts from the whole text", "abcabc", "abc", 2, false, 4},
    {"start 0 counts as 1", "abcabc", "abc", 0, false, 1},
    {"start -1 of a failed search counts as 1", "abcabc", "abc", -1, false, 1},
    {"occurrence exactly at start", "xxabc", "abc", 3, false, 3},
    {"start one past the occurrence", "xxabc", "abc", 4, false, -1},
    {"start past the last byte", "abc", "c", 4, false, -1},
    {"start far past the end", "abc", "a", 1000, false, -1},
    {"sought longer than the rest", "abcab", "abc", 4, false, -1},
    {"match may not run past the end", "abcab", "abx", 4, true, -1},
    {"partial match at the very end", "xxab", "abc", 1, false, -1},
    {"sought longer than the text", "ab", "abc", 1, false, -1},
    {"empty text", "", "a", 1, false, -1},
    {"empty text ignoring case", "", "a", 1, true, -1},
    {"empty sought", "abc", "", 1, false, -1},
    {"empty sought ignoring case", "abc", "", 1, true, -1},
    {"last byte", "abcd", "d", 1, false, 4},
    {"last byte ignoring case", "abcD", "d", 2, true, 4},
    {"header name in small letters, exact", "HTTP/1.1 302\r\nlocation: http://a\r\n",
     "Location: ", 1, false, -1},
    {"header name in small letters, ignoring case", "HTTP/1.1 302\r\nlocation: http://a\r\n",
     "Location: ", 1, true, 15},
    {"ignore case both ways", "xx VID=1", "vId=", 1, true, 4},
    {"ignore case only folds letters", "a[b", "A{B", 1, true, -1},
    {"ignore case: @ is not `", "@", "`", 1, true, -1},
    {"ignore case: start respected", "Ab ab AB", "ab", 2, true, 4},
    {"ignore case with a repeated prefix", "aaaaAAAAb", "aaab", 1, true, 6},
    {"double-byte bytes compare exactly", "\xC4\xE3\xBA\xC3", "\xBA\xC3", 1, true, 3},
    {"double-byte byte does not fold", "\xC4\xE3", "\xE4\xE3", 1, true, -1},
    {"single byte ignoring case", "xyzQ", "q", 1, true, 4},
    {"single byte: capital before small", "xQyq", "q", 1, true, 2},
    {"single byte: small before capital", "xqyQ", "Q", 1, true, 2},
    {"single byte ignoring case from start", "qxQ", "q", 2, true, 3},
    {"no letters ignoring case", "a=1&b=2", "=2", 1, true, 6},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
// messages.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindTextCases : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTextCases, FindsFirstOccurrenceAtOrAfterStart) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindText(c.text, c.sought, c.start, c.ignoreCase), c.expected);
}

// Test names from the row's description: letters and digits kept, the rest as underscores.
std::string RowName(const ::testing::TestParamInfo<FindCase>& row) {
    std::string name;
    for (const char* p = row.param.name; *p != '\0'; ++p) {
        // The cast matters because isalnum is undefined for negative char values. Test names must
        // also be unique, so two descriptions may not differ in punctuation alone.
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Text, FindTextCases, ::testing::ValuesIn(kFindCases), RowName);

// The skip table must not jump over a match whatever the alignment; check every placement
// against a plain scan.
TEST(TextFindNoCase, AgreesWithPlainScanAtEveryPlacement) {
    const Text needle = "LoCaTiOn: ";
    for (std::size_t pad = 0; pad < 40; ++pad) {
        Text text(pad, 'o');
        // The first ten bytes match the needle, ignoring case, up to the final x, a near miss
        // right before the real match. The padding letter also occurs in the needle.
        text += "locatioN:xLOCATION: tail";
        SCOPED_TRACE(pad);
        // The padding and the ten-byte near miss come first, so with pad 0 the match begins at 11.
        EXPECT_EQ(FindText(text, needle, 1, true), static_cast<int>(pad) + 11);
        EXPECT_EQ(FindText(text, needle, 1, false), -1);
    }
}

// Plain position-by-position scan, the definition the fast search must agree with.
int NaiveFind(const Text& text, const Text& sought, int start, bool ignoreCase) {
    const auto fold = [ignoreCase](char c) {
        return ignoreCase ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    };
    // Adding on the left side avoids an unsigned subtraction that would wrap when sought is longer
    // than text.
    for (std::size_t pos = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
         pos + sought.size() <= text.size(); ++pos) {
        std::size_t i = 0;
        while (i < sought.size() && fold(text[pos + i]) == fold(sought[i])) {
            ++i;
        }
        // An empty sought would satisfy the length test at once, so it is excluded to give -1.
        if (!sought.empty() && i == sought.size()) {
            return static_cast<int>(pos) + 1;
        }
    }
    return -1;
}

// A small alphabet of both cases makes near misses and skips over partial matches common.
TEST(TextFindNoCase, AgreesWithPlainScanOnRandomTexts) {
    // A fixed seed makes a failing round repeat on the next run.
    std::mt19937 random(7);
    const char alphabet[] = "aAbB:";
    const auto randomText = [&](std::size_t maxLength) {
        // The extra 1 lets the length reach maxLength, and 0 stays possible, so empty texts and
        // empty soughts come up too.
        Text t(random() % (maxLength + 1), ' ');
        for (char& c : t) {
            // Subtracting 1 keeps the array's terminating NUL out of the draw.
            c = alphabet[random() % (sizeof alphabet - 1)];
        }
        return t;
    };
    for (int round = 0; round < 20000; ++round) {
        const Text text = randomText(24);
        const Text sought = randomText(5);
        // Gives -2 to 25, from below the first position to just past the longest text of 24 bytes.
        // The cast comes before the subtraction so that small draws go negative instead of
        // wrapping.
        const int start = static_cast<int>(random() % 28) - 2;
        for (const bool ignoreCase : {false, true}) {
            ASSERT_EQ(FindText(text, sought, start, ignoreCase),
                      NaiveFind(text, sought, start, ignoreCase))
                << "text=" << text << " sought=" << sought << " start=" << start
                << " ignoreCase=" << ignoreCase;
        }
    }
}

TEST(TextFindNoCase, FindsEveryOccurrenceInTurn) {
    const Text text = "ab AB aB Ab";
    std::vector<int> found;
    // Resuming at p + 1 is what ends the loop; searching again from p would return the same match
    // forever.
    for (int p = FindText(text, "ab", 1, true); p != -1; p = FindText(text, "ab", p + 1, true)) {
        found.push_back(p);
    }
    EXPECT_EQ(found, (std::vector<int>{1, 4, 7, 10}));
}

}  // namespace
