/*
 * Checks the two functions that cut a media address out of page text, one per site, with tables of
 * small pages. The functions work on plain text markers and not on parsed HTML, so the rows pin
 * down letter case, blanks, quotes and attribute order.
 */
#include <gtest/gtest.h>

#include "resolvers/SimplePageResolver.h"

namespace {

struct CutCase {
    const char* name;
    Text page;
    Text expected;
};

// The value runs from the opening double quote to the next one. A missing marker, a missing
// closing quote and an empty value give the same empty text, so a caller cannot tell them apart.
TEST(CutMeipaiAddress, TakesTheFirstDataVideoValue) {
    const CutCase cases[] = {
        {"plain", "<div data-video=\"abc\"></div>", "abc"},
        {"an earlier quote plays no part", "<a href=\"x\"><div data-video=\"abc\">", "abc"},
        {"first of two", "data-video=\"one\" data-video=\"two\"", "one"},
        {"empty value", "<div data-video=\"\" x=\"y\">", ""},
        {"other letter case", "<div Data-Video=\"abc\">", ""},
        {"other case, then an exact one", "<div Data-Video=\"a\"><div data-video=\"b\">", "b"},
        {"single quotes", "<div data-video='abc'>", ""},
        {"no closing quote", "<div data-video=\"abc", ""},
        {"escapes kept as written", "data-video=\"http://m/a.mp4?x=1&amp;y=%2F\"",
         "http://m/a.mp4?x=1&amp;y=%2F"},
        {"empty page", "", ""},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutMeipaiAddress(c.page), c.expected);
    }
}

// The left marker needs lower-case jpg, its closing quote, one blank and src=; the right one needs
// controls, then loop, then the end of the tag. The cut starts at the first left marker even if
// the tail belongs to a later tag, so the img row yields I, the markup between, and V.
TEST(CutKuaishouAddress, TakesTheSrcBetweenJpgAndTheControlsLoopTail) {
    const CutCase cases[] = {
        {"plain", "<video poster=\"http://p/c.jpg\" src=\"V\" controls=\"controls\" loop=\"loop\">",
         "V"},
        {"JPG in capitals",
         "<video poster=\"c.JPG\" src=\"V\" controls=\"controls\" loop=\"loop\">", ""},
        {"two blanks before src",
         "<video p=\"c.jpg\"  src=\"V\" controls=\"controls\" loop=\"loop\">", ""},
        {"loop before controls",
         "<video p=\"c.jpg\" src=\"V\" loop=\"loop\" controls=\"controls\">", ""},
        {"other value", "<video p=\"c.jpg\" src=\"V\" controls=\"1\" loop=\"loop\">", ""},
        {"attribute between",
         "<video p=\"c.jpg\" src=\"V\" controls=\"controls\" muted loop=\"loop\">", ""},
        {"tag not ended after loop",
         "<video p=\"c.jpg\" src=\"V\" controls=\"controls\" loop=\"loop\" x>", ""},
        {"first left marker runs to a later tail",
         "<img p=\"a.jpg\" src=\"I\"><video p=\"b.jpg\" src=\"V\" controls=\"controls\" "
         "loop=\"loop\">",
         "I\"><video p=\"b.jpg\" src=\"V"},
        {"no tail anywhere", "<img p=\"a.jpg\" src=\"I\">", ""},
        {"tail before the left marker only",
         "\" controls=\"controls\" loop=\"loop\"><img p=\"a.jpg\" src=\"I\">", ""},
        {"empty page", "", ""},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutKuaishouAddress(c.page), c.expected);
    }
}

}  // namespace
