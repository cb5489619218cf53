#pragma once
// The 美拍 and 快手 fetches: one request, one cut between two fixed markers.

#include "resolvers/PageControls.h"

// The media address cut out of a Meipai / Kuaishou page text (empty when a marker is missing).
Text CutMeipaiAddress(const Text& pageText);
Text CutKuaishouAddress(const Text& pageText);

// Clicks of 按钮5 (编辑框3 -> 编辑框4) and 按钮7 (编辑框5 -> 编辑框6).
void FetchMeipai(PageControls& page);
void FetchKuaishou(PageControls& page);
