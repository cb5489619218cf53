#pragma once
// The 美拍 and 快手 fetches: one request, one cut between two fixed markers.

#include "resolvers/PageControls.h"

// The media address cut out of a Meipai / Kuaishou page text (empty when a marker is missing).
Text CutMeipaiAddress(const Text& pageText);
Text CutKuaishouAddress(const Text& pageText);

// Clicks of kMeipaiGetButton (kMeipaiInputBox -> kMeipaiResultBox) and kKuaishouGetButton
// (kKuaishouInputBox -> kKuaishouResultBox), in main_window.
void FetchMeipai(PageControls& page);
void FetchKuaishou(PageControls& page);
