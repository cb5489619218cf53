/*
 * Checks cutting a value out between two markers, with exact case and ignoring case. The exact
 * form is checked for both the value and the reported position, since an empty value alone cannot
 * tell adjacent markers from a missing one. The other form reports no position, so its table
 * compares values only.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "text/TextBetween.h"

namespace {

struct BetweenCase {
    const char* name;
    Text text;
    Text left;
    Text right;
    int start;
    Text expected;
    int expectedPosition;
};

// The position is that of the left marker plus its length: in "a=&b" the marker is at 1 with 2
// bytes, giving 3 even though the value is empty. In "k=v&" the search for v starts at 4, past the
// v at 3 that belongs to the left marker.
const BetweenCase kBetweenCases[] = {
    {"value between markers", "a=1&b=2", "a=", "&", 1, "1", 3},
    {"adjacent markers give empty value at p", "a=&b", "a=", "&", 1, "", 3},
    {"left marker missing", "b=2&", "a=", "&", 1, "", -1},
    {"right marker only before left", "&x a=1", "a=", "&", 1, "", -1},
    {"right marker inside left is not taken", "k=v&", "=v", "v", 1, "", -1},
    {"first occurrences only", "<a>1</a><a>2</a>", "<a>", "</a>", 1, "1", 4},
    {"start skips an earlier left marker", "<a>1</a><a>2</a>", "<a>", "</a>", 2, "2", 12},
    {"case exact", "VID=7&", "vid=", "&", 1, "", -1},
    {"same marker on both sides", "x\"val\"y", "\"", "\"", 1, "val", 3},
    {"empty text", "", "a", "b", 1, "", -1},
};

void PrintTo(const BetweenCase& c, std::ostream* os) { *os << c.name; }

class TextBetweenCases : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(TextBetweenCases, CutsAndReportsPosition) {
    const BetweenCase& c = GetParam();
    // A value no row expects, so a call that left position unwritten would fail, also in the rows
    // expecting -1.
    int position = 12345;
    EXPECT_EQ(TextBetween(c.text, c.left, c.right, c.start, &position), c.expected);
    EXPECT_EQ(position, c.expectedPosition);
    // Without the pointer the default is null, and the value must come out the same.
    EXPECT_EQ(TextBetween(c.text, c.left, c.right, c.start), c.expected);
}

std::string RowName(const ::testing::TestParamInfo<BetweenCase>& row) {
    std::string name;
    for (const char* p = row.param.name; *p != '\0'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Text, TextBetweenCases, ::testing::ValuesIn(kBetweenCases), RowName);

// The left marker is matched as plain bytes, not as a whole key, so "vid=" is found inside "xvid="
// and yields 9.
TEST(TextBetweenNoCase, CutsIgnoringCase) {
    const struct {
        const char* name;
        Text text;
        Text left;
        Text right;
        Text expected;
    } cases[] = {
        {"key in capitals", "http://x/?VID=123&siteid=4", "vid=", "&", "123"},
        {"longer key ending in vid stands first", "?xvid=9&vid=123&", "vid=", "&", "9"},
        {"key last with no ampersand", "?siteid=4&vid=123", "vid=", "&", ""},
        {"header name in small letters", "HTTP/1.1 302\r\nlocation: http://a/b\r\nX: y\r\n",
         "Location: ", "\r\n", "http://a/b"},
        {"left marker missing", "?siteid=4&", "vid=", "&", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextBetweenNoCase(c.text, c.left, c.right), c.expected);
    }
}

}  // namespace
