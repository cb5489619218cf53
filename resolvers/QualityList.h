#pragma once
// The player-info answer read into its qualities: a pure step of the Changba road.

#include <vector>

#include "text/Text.h"

struct QualityItem {
    Text label;
    TextList addresses;  // at least one, in answer order
};
using QualityList = std::vector<QualityItem>;
// The qualities and their play addresses, in answer order.
QualityList ReadQualityList(const Text& answer);
