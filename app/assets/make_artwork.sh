#!/bin/sh
# Draws the program's pictures from the SVG sources in src/. Run it after changing a source and
# commit the outputs; the build only compiles the outputs in.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -o "$work/render_svg" "$here/render_svg.cpp" \
    $(pkg-config --cflags --libs Qt6Svg Qt6Gui Qt6Core)

render() {  # source output width height [opaque]
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
        "$work/render_svg" "$here/src/$1.svg" "$here/$2" $(shift 2; echo "$@")
}
render background background.png 644 485 opaque
render home home.png 48 48
render grid grid.png 48 48
render changba changba.png 48 48
render changba changba16.png 16 16
render changba changba32.png 32 32
render meipai meipai.png 48 48
render kuaishou kuaishou.png 48 48
render close close.png 37 20 opaque
render close_hover close_hover.png 37 20 opaque
render close_pressed close_pressed.png 37 20 opaque
render poster poster.jpg 439 605
