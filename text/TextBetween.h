#pragma once
// Cutting a value out between two markers.

#include "text/Text.h"

// The text between the first left marker at or after start and the first right marker after it,
// exact case; empty when either is missing. foundPosition (when given) receives the position at
// which the result begins, or -1 when a marker is missing.
Text TextBetween(const Text& text, const Text& left, const Text& right, int start = 1,
                 int* foundPosition = nullptr);

// The same, ignoring the case of ASCII letters; reports no position.
Text TextBetweenNoCase(const Text& text, const Text& left, const Text& right, int start = 1);
