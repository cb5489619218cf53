#pragma once
// The clock of the window system, the one that stamps input events (QInputEvent::timestamp()).

#include <cstdint>
#include <optional>

// The window system's time now, in its milliseconds (it wraps round after 2^32). None where it
// cannot be read: only X11's is read, through a connection of our own, so that the answer is
// not mixed into Qt's event stream.
std::optional<std::uint32_t> WindowSystemTimeNow();

// True when stamp a is not later than stamp b, across the clock's wrap.
inline bool NotLaterThan(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) <= 0;
}
