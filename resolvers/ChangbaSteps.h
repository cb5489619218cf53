#pragma once
// The pure text steps of the Changba road: texts (or bytes) in, texts out.

#include "text/Text.h"

struct PlayerScriptCut {
    bool mvMarkFound = false;
    bool scriptMarkerFound = false;
    Text scriptAddress;
};
// Finds the MV mark and the player script's address in the converted page.
PlayerScriptCut CutPlayerScriptAddress(const Bytes& page);

// The player-info request address for the ids in the script address.
Text BuildPlayInfoAddress(const Text& scriptAddress, int r, const Text& serviceAddress,
                          const Text& siteValue, const Text& clientId);

// The request address made from a cell: the first "amp;" removed.
Text RemoveFirstAmp(const Text& address);
// What the result box shows for a response header block: the Location value or "获取失败！".
Text LocationResult(const Text& headerBlock);

// The system's messages, in the system code page.
extern const Text kNotMvAddress;  // "不是MV地址"
extern const Text kFetchFailed;   // "获取失败！"
