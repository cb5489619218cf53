#pragma once
// The text, byte-buffer and number operations every resolver and the notice fetch use.
// Each is a function of its arguments returning a new value; the random generator is the one
// piece of state. Searches take a start that is left out or below 1 as position 1.
// Edges no caller reaches stay safe: an empty sought text or marker is never found, an empty
// separator gives the whole text as one part, MidText and MidBytes take a start below 1 as 1
// and clamp at the end, a negative length cuts nothing and leaves ReplaceRange unchanged.

#include <cstdint>

#include "text/Text.h"

// Length in bytes.
int TextLength(const Text& text);
// The first n bytes (the whole text when shorter), ending early at a NUL byte written in place.
Text LeftText(const Text& text, int n);
// The length bytes that begin at position start.
Text MidText(const Text& text, int start, int length);
// The one-byte text of code; code 0 gives the empty text.
Text CharText(int code);
// Position of the first occurrence of sought at or after start, counted from the first byte.
int FindText(const Text& text, const Text& sought, int start, bool ignoreCase);
// The buffer's bytes up to, not including, its first NUL.
Text ToText(const Bytes& bytes);
// Decimal digits without leading zeros.
Text ToText(int number);
// Without the spaces (0x20) at both ends.
Text TrimText(const Text& text);
// The length bytes from start replaced (deleted when no replacement); start below 1: unchanged.
Text ReplaceRange(const Text& text, int start, int length, const Text& replacement = Text());
// n spaces.
Text BlankText(int n);
// n occurrences of separator (exact case, non-overlapping) give n + 1 parts, empty ones kept.
TextList SplitText(const Text& text, const Text& separator);

int BytesLength(const Bytes& bytes);
// The text's bytes without a terminating NUL.
Bytes ToBytes(const Text& text);
// The length bytes from start; empty for a length of 0 or below, whatever the start.
Bytes MidBytes(const Bytes& bytes, int start, int length);
// Like FindText with exact case, over bytes of any value.
int FindBytes(const Bytes& bytes, const Bytes& sought, int start = 1);

// The largest whole number not above x.
int IntPart(double x);
// Seeds the process-wide generator from the current time, or from the given seed.
void SeedRandom();
void SeedRandom(std::uint32_t seed);
// A whole number from low to high, both included.
int RandomInt(int low, int high);
