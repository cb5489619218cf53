/*
 * Rebuilds an answer's header section as text, one line per call, and notes the status and flags
 * that tell a final section from an interim or followed one. Add tests each line in turn as status
 * line, empty line, folded continuation and named header. The order matters, because a status line
 * or a folded line may itself contain a colon.
 */
#include "net/HeaderBlock.h"

#include <strings.h>

namespace net_detail {

namespace {

constexpr std::string_view kBlanks = " \t";

bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() &&
           strncasecmp(line.data(), prefix.data(), prefix.size()) == 0;
}

// Reads up to three digits after the first blank, so "HTTP/1.1 404 Not Found" gives 404; no blank
// or a non-digit there gives 0.
int StatusOf(std::string_view statusLine) {
    const auto space = statusLine.find(' ');
    if (space == std::string_view::npos) return 0;
    int status = 0;
    for (size_t i = space + 1; i < statusLine.size() && i < space + 4; ++i) {
        if (statusLine[i] < '0' || statusLine[i] > '9') return 0;
        status = status * 10 + (statusLine[i] - '0');
    }
    return status;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

}  // namespace

void HeaderBlock::Add(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // The block is a text, which ends at its first NUL.
    if (const auto nul = line.find('\0'); nul != std::string_view::npos) line = line.substr(0, nul);

    if (StartsWithNoCase(line, "HTTP/")) {
        m_block.clear();
        m_status = StatusOf(line);
        m_sectionEnded = false;
        m_hasLocation = false;
        m_block.append(line).append("\r\n");
        return;
    }
    if (line.empty()) {
        m_sectionEnded = true;
        return;
    }
    if (line.front() == ' ' || line.front() == '\t') {
        // An obsolete folded line continues the value before it, joined by one blank.
        const std::string_view more = WithoutLeadingBlanks(line);
        // Every stored line ends in CR LF, so cutting two characters reopens the last one: "A: x"
        // followed by "  y" becomes "A: x y".
        if (m_block.size() >= 2 && !more.empty()) {
            m_block.resize(m_block.size() - 2);
            m_block.append(" ").append(more).append("\r\n");
        }
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        m_block.append(line).append("\r\n");  // not a header line; kept as it came
        return;
    }
    const std::string_view name = line.substr(0, colon);
    // The size check rejects longer names that merely begin with "Location".
    if (StartsWithNoCase(name, "Location") && name.size() == 8) m_hasLocation = true;
    m_block.append(name).append(": ").append(WithoutLeadingBlanks(line.substr(colon + 1)));
    m_block.append("\r\n");
}

}  // namespace net_detail
