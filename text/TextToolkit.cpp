/*
 * Byte-wise searching, cutting and editing of text and buffers, plus number helpers and a shared
 * random generator. Positions enter as 1-based ints, are turned into offsets by StartOffset, and
 * search hits go back through ToPosition, with -1 for no match. FindText, FindBytes and SplitText
 * rest on FindExact, which FindNoCase also uses when case cannot matter. Seed the generator before
 * RandomInt if runs must differ, since an unseeded one starts from the library's fixed default.
 */
#include "text/TextToolkit.h"

#include <string.h>  // memmem (GNU)

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace {

// Positions are 1-based ints; everything below works on 0-based size_t offsets.
std::size_t StartOffset(int start) { return start < 1 ? 0 : static_cast<std::size_t>(start) - 1; }

int ToPosition(std::size_t offset) { return static_cast<int>(offset) + 1; }

constexpr unsigned char FoldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Only ASCII letters fold; GBK lead and trail bytes stay as they are.
constexpr std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> fold{};
    // The counter is wider than a byte because an unsigned char would wrap from 255 to 0 and the
    // loop would never end.
    for (std::size_t c = 0; c < fold.size(); ++c) {
        fold[c] = FoldAscii(static_cast<unsigned char>(c));
    }
    return fold;
}();

// Exact search of needle in haystack from offset on; the match lies wholly inside haystack.
int FindExact(const unsigned char* haystack, std::size_t haystackSize, const unsigned char* needle,
              std::size_t needleSize, std::size_t from) {
    // Testing from first keeps the unsigned subtraction from wrapping. An empty needle is refused
    // here because memmem would report it as found at once.
    if (needleSize == 0 || from >= haystackSize || needleSize > haystackSize - from) {
        return -1;
    }
    const void* hit = memmem(haystack + from, haystackSize - from, needle, needleSize);
    if (hit == nullptr) {
        return -1;
    }
    // The offset counts from the start of haystack, not from the search start: "abc" sought in
    // "abcabc" from offset 1 is hit at offset 3 and gives 4.
    return ToPosition(static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - haystack));
}

// Case-blind Horspool: the skip table is built over folded bytes, so a window skips as far
// as it would for an exact search and the text is not compared at every position.
int FindNoCase(const unsigned char* haystack, std::size_t haystackSize, const unsigned char* needle,
               std::size_t needleSize, std::size_t from) {
    if (needleSize == 0 || from >= haystackSize || needleSize > haystackSize - from) {
        return -1;
    }
    // Folding turns letters only into letters, so a needle without any can match nothing but its
    // own exact bytes.
    if (std::none_of(needle, needle + needleSize, IsAsciiLetter)) {
        return FindExact(haystack, haystackSize, needle, needleSize, from);
    }
    if (needleSize == 1) {
        // Two memchr passes, the second only over what lies before the first one's hit.
        const unsigned char lower = kFold[needle[0]];
        // The byte is known to be a letter here, as other needles have already gone to FindExact;
        // the subtraction would be meaningless for them.
        const auto upper = static_cast<unsigned char>(lower - ('a' - 'A'));
        const unsigned char* begin = haystack + from;
        const unsigned char* end = haystack + haystackSize;
        const void* lowerHit = std::memchr(begin, lower, static_cast<std::size_t>(end - begin));
        if (lowerHit != nullptr) {
            end = static_cast<const unsigned char*>(lowerHit);
        }
        const void* upperHit = std::memchr(begin, upper, static_cast<std::size_t>(end - begin));
        // An upper-case hit lies before the lower-case one because end was pulled back. In "xAa"
        // the first pass finds offset 2, the second offset 1, and the result is 2.
        const void* hit = upperHit != nullptr ? upperHit : lowerHit;
        if (hit == nullptr) {
            return -1;
        }
        return ToPosition(
            static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - haystack));
    }

    std::array<std::size_t, 256> skip{};
    skip.fill(needleSize);
    const auto& fold = kFold;
    // Later occurrences overwrite earlier ones, leaving the smallest shift: "abcab" gives a=1,
    // b=3, c=2 and 5 for other bytes. The last needle byte is left out, since it would get a shift
    // of 0 and stall the search.
    for (std::size_t i = 0; i + 1 < needleSize; ++i) {
        skip[fold[needle[i]]] = needleSize - 1 - i;
    }
    const std::size_t last = needleSize - 1;
    const unsigned char lastFolded = fold[needle[last]];

    for (std::size_t pos = from; pos + needleSize <= haystackSize;) {
        const unsigned char tail = fold[haystack[pos + last]];
        if (tail == lastFolded) {
            std::size_t i = 0;
            while (i < last && fold[haystack[pos + i]] == fold[needle[i]]) {
                ++i;
            }
            if (i == last) {
                return ToPosition(pos);
            }
        }
        // The window's last byte alone sets the shift, even after a partial match. Seeking "abcab"
        // in "xbcabcab", the window at 0 ends in b but fails on x, moves by 3 and matches there,
        // giving position 4.
        pos += skip[tail];
    }
    return -1;
}

// Unsigned bytes matter because values from 0x80 up would be negative table indexes where char is
// signed. The pointer is valid only while text lives unchanged.
const unsigned char* AsBytes(const Text& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::mt19937& Generator() {
    // Built on the first call and kept for the life of the process, so seeding and drawing act on
    // the same sequence.
    static std::mt19937 generator;
    return generator;
}

}  // namespace

int TextLength(const Text& text) { return static_cast<int>(text.size()); }

Text LeftText(const Text& text, int n) {
    if (n <= 0) {
        return Text();
    }
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(n));
    // The notice's receive buffer is written in place, NUL included; the text ends there.
    const void* nul = std::memchr(text.data(), '\0', count);
    const std::size_t end =
        nul == nullptr ? count
                       : static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
    return text.substr(0, end);
}

Text MidText(const Text& text, int start, int length) {
    const std::size_t from = StartOffset(start);
    if (length <= 0 || from >= text.size()) {
        return Text();
    }
    // No clamp is needed, as substr stops at the end of the text. Unlike LeftText, NUL bytes are
    // kept.
    return text.substr(from, static_cast<std::size_t>(length));
}

Text CharText(int code) {
    // Only the low 8 bits count: 321 gives "A" (65), and 256 gives the empty text just as 0 does.
    const auto byte = static_cast<unsigned char>(code);
    if (byte == 0) {
        return Text();
    }
    return Text(1, static_cast<char>(byte));
}

int FindText(const Text& text, const Text& sought, int start, bool ignoreCase) {
    const std::size_t from = StartOffset(start);
    return ignoreCase ? FindNoCase(AsBytes(text), text.size(), AsBytes(sought), sought.size(), from)
                      : FindExact(AsBytes(text), text.size(), AsBytes(sought), sought.size(), from);
}

Text ToText(const Bytes& bytes) {
    // An empty buffer may have a null data pointer, which must not reach memchr.
    if (bytes.empty()) {
        return Text();
    }
    const void* nul = std::memchr(bytes.data(), 0, bytes.size());
    const std::size_t end =
        nul == nullptr
            ? bytes.size()
            : static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - bytes.data());
    return Text(reinterpret_cast<const char*>(bytes.data()), end);
}

Text ToText(int number) { return std::to_string(number); }

Text TrimText(const Text& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Reached for empty or all-space text; going on would pass npos to substr, which throws.
    if (first == Text::npos) {
        return Text();
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

Text ReplaceRange(const Text& text, int start, int length, const Text& replacement) {
    if (start < 1 || length < 0) {
        return text;
    }
    // A start past the end becomes an append. Clamping from first also keeps the next subtraction
    // from wrapping. For "abcdef", start 3, length 2 and "X", from and count are both 2 and the
    // result is "abXef".
    const std::size_t from = std::min(StartOffset(start), text.size());
    const std::size_t count = std::min(static_cast<std::size_t>(length), text.size() - from);
    Text result;
    result.reserve(text.size() - count + replacement.size());
    result.append(text, 0, from);
    result.append(replacement);
    result.append(text, from + count, Text::npos);
    return result;
}

Text BlankText(int n) { return n <= 0 ? Text() : Text(static_cast<std::size_t>(n), ' '); }

TextList SplitText(const Text& text, const Text& separator) {
    TextList parts;
    if (separator.empty()) {
        parts.push_back(text);
        return parts;
    }
    std::size_t partStart = 0;
    for (;;) {
        const int hit =
            FindExact(AsBytes(text), text.size(), AsBytes(separator), separator.size(), partStart);
        if (hit == -1) {
            break;
        }
        const auto hitOffset = static_cast<std::size_t>(hit) - 1;
        parts.emplace_back(text, partStart, hitOffset - partStart);
        partStart = hitOffset + separator.size();
    }
    // The rest after the last separator is always added, so "a,b," ends with an empty part and an
    // empty text gives one empty part.
    parts.emplace_back(text, partStart, Text::npos);
    return parts;
}

int BytesLength(const Bytes& bytes) { return static_cast<int>(bytes.size()); }

// Embedded NULs are copied too, whereas ToText stops at the first one, so a round trip may shorten
// the text.
Bytes ToBytes(const Text& text) { return Bytes(text.begin(), text.end()); }

Bytes MidBytes(const Bytes& bytes, int start, int length) {
    const std::size_t from = StartOffset(start);
    if (length <= 0 || from >= bytes.size()) {
        return Bytes();
    }
    // Iterators do not clamp as substr does, so the count is limited here to stay inside the
    // buffer.
    const std::size_t count = std::min(static_cast<std::size_t>(length), bytes.size() - from);
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(from);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(count));
}

int FindBytes(const Bytes& bytes, const Bytes& sought, int start) {
    return FindExact(bytes.data(), bytes.size(), sought.data(), sought.size(), StartOffset(start));
}

int IntPart(double x) {
    // Rounds towards minus infinity, so -2.5 gives -3 where a plain cast would give -2.
    const double whole = std::floor(x);
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here.
    // Casting NaN or an out-of-range double to int is undefined.
    if (!(whole >= static_cast<double>(std::numeric_limits<int>::min()))) {
        return std::numeric_limits<int>::min();
    }
    if (whole > static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

void SeedRandom() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Mixes the upper half of the tick count into the lower 32 bits before the cast drops it.
    SeedRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

int RandomInt(int low, int high) {
    // The distribution requires low <= high, so reversed bounds are swapped; equal bounds return
    // that value.
    if (low > high) {
        std::swap(low, high);
    }
    return std::uniform_int_distribution<int>(low, high)(Generator());
}
