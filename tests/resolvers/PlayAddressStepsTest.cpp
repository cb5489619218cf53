/*
 * Covers two text steps on the way to a play address: tidying an escaped address and reading the
 * redirect target out of a response header block. Both take and return plain text, so the tables
 * need no server. LocationResult reports failure through its return value, as the text
 * kFetchFailed.
 */
#include <gtest/gtest.h>

#include "resolvers/ChangbaSteps.h"

namespace {

// What goes is the four characters amp; and not the ampersand before them, so a=1&amp;b=2 becomes
// a=1&b=2, and pamp;x becomes px.
TEST(RemoveFirstAmp, RemovesOnlyTheFirstExactAmp) {
    const struct {
        const char* name;
        Text address, expected;
    } cases[] = {
        {"twice: the second stays", "http://h/p?a=1&amp;b=2&amp;c=3", "http://h/p?a=1&b=2&amp;c=3"},
        {"capitals stay", "http://h/p?a=1&AMP;b=2", "http://h/p?a=1&AMP;b=2"},
        {"no ampersand in front", "http://h/pamp;x", "http://h/px"},
        {"no amp at all", "http://h/p?a=1&b=2", "http://h/p?a=1&b=2"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoveFirstAmp(c.address), c.expected);
    }
}

// The name is matched anywhere in the block, so Content-Location counts too. The value comes from
// the first match in either letter case: with location: /low ahead of Location: /up the result is
// /low. The status code plays no part.
TEST(LocationResult, TakesTheFirstLocationValueTrimmed) {
    const struct {
        const char* name;
        Text block, expected;
    } cases[] = {
        {"redirect", "HTTP/1.1 302 Found\r\nServer: x\r\nLocation: http://m/a.mp4\r\n\r\n",
         "http://m/a.mp4"},
        {"trailing spaces", "HTTP/1.1 302 Found\r\nLocation: http://m/a.mp4   \r\n",
         "http://m/a.mp4"},
        {"doubled space after the colon", "HTTP/1.1 302 Found\r\nLocation:  http://m/a\r\n",
         "http://m/a"},
        {"relative value kept", "HTTP/1.1 302 Found\r\nLocation: /v/a.mp4?x=%20\r\n",
         "/v/a.mp4?x=%20"},
        {"Content-Location only", "HTTP/1.1 200 OK\r\nContent-Location: /c\r\n", "/c"},
        {"Content-Location before Location", "Content-Location: /c\r\nLocation: /l\r\n", "/c"},
        {"Content-Location after Location", "Location: /l\r\nContent-Location: /c\r\n", "/l"},
        {"lower-case line ahead supplies the value", "location: /low\r\nLocation: /up\r\n", "/low"},
        {"last line without CR LF", "HTTP/1.1 302 Found\r\nLocation: http://m/end", "http://m/end"},
        {"empty value", "HTTP/1.1 302 Found\r\nLocation: \r\n", ""},
        {"success status with a Location line", "HTTP/1.1 200 OK\r\nLocation: /ok\r\n", "/ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocationResult(c.block), c.expected);
    }
}

// At least one Location: in exactly this case and followed by a space must be present. A present
// but empty value is not a failure; it gives empty text, as the table above shows.
TEST(LocationResult, FailsWithoutAnExactLocationName) {
    const struct {
        const char* name;
        Text block;
    } cases[] = {
        {"lower-case name only", "HTTP/1.1 302 Found\r\nlocation: http://m/a\r\n"},
        {"no space after the colon", "HTTP/1.1 302 Found\r\nLocation:http://m/a\r\n"},
        {"no redirect", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"},
        {"empty block (request failed)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocationResult(c.block), kFetchFailed);
    }
}

}  // namespace
