/*
 * Checks how HeaderBlock gathers raw header lines into one normalised text. Lines go in through
 * Add in arrival order, a blank line closes a section, and Take hands back the block without that
 * blank line. A new status line starts over, so the text, the status and the Location flag
 * describe the latest answer alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/HeaderBlock.h"

namespace {

using net_detail::HeaderBlock;

Text BlockOf(const std::vector<std::string>& lines) {
    HeaderBlock block;
    // Order matters: a folded line extends the line added before it, and a status line discards
    // what precedes it.
    for (const auto& line : lines) block.Add(line);
    return block.Take();
}

TEST(HeaderBlock, EachLineIsNameColonBlankValue) {
    // Blanks and tabs after the colon shrink to one blank, but a trailing blank in the value
    // survives. A fold's leading blanks also become one, so "one" and " \t two" join as "one two".
    // The NUL case passes an explicit length of 12, because a plain literal would already stop at
    // the NUL.
    const struct {
        const char* name;
        std::vector<std::string> lines;  // as libcurl hands them over
        Text expected;
    } cases[] = {
        {"usual form",
         {"HTTP/1.1 302 Found\r\n", "Location: http://m.example/a.mp4\r\n", "\r\n"},
         "HTTP/1.1 302 Found\r\nLocation: http://m.example/a.mp4\r\n"},
        {"no blank after the colon",
         {"HTTP/1.1 302 Found\r\n", "Location:http://m.example/a\r\n"},
         "HTTP/1.1 302 Found\r\nLocation: http://m.example/a\r\n"},
        {"a tab after the colon",
         {"HTTP/1.1 302 Found\r\n", "Location:\thttp://m.example/a\r\n"},
         "HTTP/1.1 302 Found\r\nLocation: http://m.example/a\r\n"},
        {"blanks and tabs after the colon",
         {"HTTP/1.1 200 OK\r\n", "X-A: \t  v w \r\n"},
         "HTTP/1.1 200 OK\r\nX-A: v w \r\n"},
        {"the name keeps its letter case",
         {"HTTP/1.1 302 Found\r\n", "location:/x\r\n"},
         "HTTP/1.1 302 Found\r\nlocation: /x\r\n"},
        {"empty value",
         {"HTTP/1.1 302 Found\r\n", "Location:\r\n"},
         "HTTP/1.1 302 Found\r\nLocation: \r\n"},
        {"bare line feeds",
         {"HTTP/1.1 302 Found\n", "Location: /x\n", "\n"},
         "HTTP/1.1 302 Found\r\nLocation: /x\r\n"},
        {"a folded line joins the value before it",
         {"HTTP/1.1 200 OK\r\n", "X-Long: one\r\n", " \t two\r\n", "X-B: b\r\n"},
         "HTTP/1.1 200 OK\r\nX-Long: one two\r\nX-B: b\r\n"},
        {"a line without a colon stays as it came",
         {"HTTP/1.1 200 OK\r\n", "junk line\r\n"},
         "HTTP/1.1 200 OK\r\njunk line\r\n"},
        {"a NUL ends the line",
         {"HTTP/1.1 200 OK\r\n", std::string("X-A: ab\0cd\r\n", 12)},
         "HTTP/1.1 200 OK\r\nX-A: ab\r\n"},
        {"a new status line drops the answer before it",
         {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 302 Found\r\n", "Location: /y\r\n"},
         "HTTP/1.1 302 Found\r\nLocation: /y\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BlockOf(c.lines), c.expected);
    }
}

TEST(HeaderBlock, ReportsTheEndOfEachSectionWithItsStatusAndLocation) {
    HeaderBlock block;
    block.Add("HTTP/1.1 100 Continue\r\n");
    EXPECT_FALSE(block.SectionEnded());
    block.Add("\r\n");
    EXPECT_TRUE(block.SectionEnded());
    EXPECT_EQ(block.Status(), 100);
    block.Add("HTTP/1.1 301 Moved\r\n");
    // The new status line reopens the block, so the end flag left by the 100 answer must be gone.
    EXPECT_FALSE(block.SectionEnded());
    // Capitals and the missing blank show that the name is matched without regard to case or
    // spacing.
    block.Add("LOCATION:/z\r\n");
    block.Add("Content-Location: /c\r\n");
    block.Add("\r\n");
    EXPECT_TRUE(block.SectionEnded());
    EXPECT_EQ(block.Status(), 301);
    EXPECT_TRUE(block.HasLocation());
    // This answer also has to forget the Location of the 301 before it.
    block.Add("HTTP/1.1 200 OK\r\n");
    block.Add("Content-Location: /c\r\n");
    EXPECT_FALSE(block.HasLocation()) << "Content-Location is no Location";
}

}  // namespace
