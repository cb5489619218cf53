#pragma once
// The answer's header block as the callers read it: the status line first, then each header line
// as its name as received, ": " and its value, every line ended by CR LF. Internal to net/.

#include <string_view>

#include "text/Text.h"

namespace net_detail {

class HeaderBlock {
  public:
    // Takes one line as libcurl hands it over, line end included. A status line starts a new
    // block, so interim answers and followed redirects leave nothing behind.
    void Add(std::string_view line);

    // True once the empty line that ends a header section has come, and that section's status.
    bool SectionEnded() const { return m_sectionEnded; }
    int Status() const { return m_status; }
    // True when the section came with a Location line (any letter case).
    bool HasLocation() const { return m_hasLocation; }

    Text Take() { return std::move(m_block); }

  private:
    Text m_block;
    int m_status = 0;
    bool m_sectionEnded = false;
    bool m_hasLocation = false;
};

}  // namespace net_detail
