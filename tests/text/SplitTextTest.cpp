/*
 * Checks that SplitText returns one part more than the separators it finds, keeping empty parts,
 * first on small cases and then on a long generated text.
 */
#include <gtest/gtest.h>

#include "text/TextToolkit.h"

namespace {

// In "aaaaa" split by "aa" the search resumes after each separator taken, at bytes 3 and 5,
// leaving two empty parts and the last a.
TEST(TextSplit, PartsAroundEverySeparator) {
    const struct {
        const char* name;
        Text text;
        Text separator;
        TextList expected;
    } cases[] = {
        {"leading, doubled and trailing separators", ",a,,b,", ",", {"", "a", "", "b", ""}},
        {"no separator gives the whole text", "abc", ",", {"abc"}},
        {"empty text gives one empty part", "", ",", {""}},
        {"text is just the separator", "playurl=", "playurl=", {"", ""}},
        {"occurrences never overlap", "aaaaa", "aa", {"", "", "a"}},
        {"multi-byte separator", "x\"desp=\"y\"desp=\"z", "desp=\"", {"x\"", "y\"", "z"}},
        {"separator is case exact", "aPLAYURL=b", "playurl=", {"aPLAYURL=b"}},
        {"empty separator", "abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitText(c.text, c.separator), c.expected);
    }
}

// A large player-info answer must split in one pass and keep every part intact.
TEST(TextSplit, LargeAnswerKeepsEveryPart) {
    constexpr int kParts = 10000;
    Text answer;
    for (int i = 0; i < kParts; ++i) {
        answer += "q" + ToText(i) + "playurl=";
    }
    const TextList parts = SplitText(answer, "playurl=");
    // This stops the test on a wrong count, so the indexing below stays in range. The extra part
    // is the empty one after the final separator.
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(kParts) + 1);
    for (int i = 0; i < kParts; ++i) {
        ASSERT_EQ(parts[static_cast<std::size_t>(i)], "q" + ToText(i));
    }
    EXPECT_EQ(parts.back(), "");
}

}  // namespace
