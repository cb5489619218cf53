#pragma once
// The pages of a Meipai and a Changba fetch, of about a real page's size (markup and Chinese text
// in UTF-8), served by one bench server, and what each fetch must come out with.

#include <string>

namespace benchsupport {

class BenchServer;

inline constexpr const char* kMeipaiPath = "/media/123456789";
inline constexpr const char* kSharePath = "/s/share";
inline constexpr const char* kMeipaiResult = "http://mvvideo.example/v/1.mp4";
inline constexpr const char* kChangbaResult = "http://media.example/a.mp4";
inline constexpr const char* kSiteValue = "changba%2Ecom";
inline constexpr const char* kClientId = "0123456789ABCDEF0123456789ABCDEF01234567";

// Serves the Meipai page, the Changba share page, its player-info answer and the play address
// (a 302 to kChangbaResult) on server; base (scheme, host and port) is where clients reach it,
// which the player-info answer's play addresses name.
void ServeFetchPages(BenchServer& server, const std::string& base);

// The player-info address as the program builds it (fixed rnd: the server ignores the query).
std::string PlayInfoAddress(const std::string& service, const std::string& siteId,
                            const std::string& vid, const std::string& playerId);

}  // namespace benchsupport
