/*
 * Gives each picture one named path, which the layout tables store as a plain pointer. The ":/"
 * prefix makes Qt read from the compiled-in resources instead of the disk, so a path must match
 * its resource entry exactly, including the extension: the poster is a .jpg, the others .png.
 */
#pragma once
// Resource paths of the program's pictures (app/assets, compiled in).

namespace pictures {
inline constexpr const char* kBackground = ":/assets/background.png";
inline constexpr const char* kHome = ":/assets/home.png";
inline constexpr const char* kGrid = ":/assets/grid.png";
inline constexpr const char* kChangba = ":/assets/changba.png";
inline constexpr const char* kChangba16 = ":/assets/changba16.png";
inline constexpr const char* kChangba32 = ":/assets/changba32.png";
inline constexpr const char* kMeipai = ":/assets/meipai.png";
inline constexpr const char* kKuaishou = ":/assets/kuaishou.png";
inline constexpr const char* kClose = ":/assets/close.png";
inline constexpr const char* kCloseHover = ":/assets/close_hover.png";
inline constexpr const char* kClosePressed = ":/assets/close_pressed.png";
inline constexpr const char* kPoster = ":/assets/poster.jpg";
}  // namespace pictures
