#!/usr/bin/env bash
# Installs a build into a scratch prefix, hides the build folder, and checks as a user would that
# the installed program starts and downloads: under Xvfb, real X input clicks the 美拍 icon, types
# the address of a file served on 127.0.0.1 into the result box and presses 下载; the file must
# arrive whole in the private Downloads folder, and the close button must end the program with 0.
#   check_install.sh [BUILD_DIR]   (default: build)
# What it saw (program output, server log, a screenshot on failure) goes to build-install-check/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
logs="$root/build-install-check"
rm -rf "$logs"
mkdir -p "$logs"
work="$(mktemp -d)"
prefix="$work/prefix"
hidden="$build.hidden-by-check"
home="$work/home"
started=$SECONDS
pids=()
moved=0  # set once this run has moved the build folder aside

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ "$moved" = 1 ]; then mv "$hidden" "$build"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check_install: FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    xwd -root -silent -out "$logs/screen.xwd" 2>/dev/null && echo "screenshot: $logs/screen.xwd" >&2
    echo "windows:" >&2
    xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  /' >&2 || true
  fi
  echo "downloads folder:" >&2
  ls -la "$home/Downloads" 2>&1 | sed 's/^/  /' >&2 || true
  for f in "$logs"/*.log; do
    echo "--- $f (last 40 lines)" >&2
    tail -n 40 "$f" >&2
  done
  exit 1
}

# wait_for SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds or time runs out.
wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# The install, and what a desktop reads from it.
cmake --install "$build" --prefix "$prefix" > "$logs/install.log" 2>&1 || fail "cmake --install"
desktop-file-validate "$prefix/share/applications/qelvo.desktop" > "$logs/desktop-file.log" 2>&1 \
  || fail "desktop-file-validate rejects the desktop entry"
icon="$(cd "$prefix/share/icons/hicolor" && ls -d ./*/apps/qelvo.png)" || fail "no icon installed"
size="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
  "$prefix/share/icons/hicolor/$icon")"
[ "$icon" = "./$size/apps/qelvo.png" ] || fail "icon of $size pixels installed as $icon"
[ -x "$prefix/bin/qelvo" ] || fail "no program in bin/"
library="$(grep '/qelvo/libqelvo_browser\.so$' "$build/install_manifest.txt")" \
  || fail "no browser library installed into a qelvo/ folder"

# Nothing may come from the build folder from here on.
[ ! -e "$hidden" ] || fail "$hidden is left from an earlier run; move it back to $build"
mv "$build" "$hidden"
moved=1

# A private home: settings, XDG folders, and the maker's server pointed at our own server.
mkdir -p "$home/.config/qelvo" "$home/Downloads" "$work/runtime" "$work/site/qelvo"
chmod 700 "$work/runtime"
head -c 300000 /dev/urandom > "$work/site/clip.mp4"
echo "install check" > "$work/site/qelvo/zhuangtai.txt"

python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/site" > "$logs/server.log" 2>&1 &
pids+=($!)
server_port() { sed -n 's/.*port \([0-9][0-9]*\).*/\1/p' "$logs/server.log" | head -n 1; }
port_known() { [ -n "$(server_port)" ]; }
wait_for 10 port_known || fail "the local HTTP server did not start"
base="http://127.0.0.1:$(server_port)"

printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' > "$home/.config/user-dirs.dirs"
cat > "$home/.config/qelvo/qelvo.ini" <<EOF
[maker]
server=$base
[changba]
playinfo_service=$base
EOF

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3> "$work/display" > "$logs/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
export no_proxy=127.0.0.1 NO_PROXY=127.0.0.1
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
export PATH="$prefix/bin:$PATH"
qelvo > "$logs/qelvo.log" 2>&1 &
qelvo_pid=$!
pids+=("$qelvo_pid")

# Windows come and go while Qt starts, and xdotool then stops with BadWindow: try again.
main_window() {
  { xdotool search --onlyvisible --name '^Qelvo视频助手$' 2>/dev/null || true; } | head -n 1
}
window_shown() { [ -n "$(main_window)" ]; }
wait_for 30 window_shown || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
echo "main window ${WIDTH}x${HEIGHT} at $X,$Y" > "$logs/window.log"
[ "${WIDTH}x${HEIGHT}" = 434x326 ] || fail "the main window is ${WIDTH}x${HEIGHT}, not 434x326"

# click X Y: a real click at window coordinates (on the screen, as the last click closes the
# window). Page controls sit relative to the page control at 3,61.
click() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
  sleep 0.4
}
click 224 32                 # main_window::kMeipaiIcon: the 美拍 page
click $((3 + 78 + 104)) $((61 + 121 + 20))   # into main_window::kMeipaiResultBox
xdotool type --delay 15 "$base/clip.mp4"
sleep 0.3
click $((3 + 310 + 28)) $((61 + 108 + 16))   # main_window::kMeipaiDownloadButton 下载

saved="$home/Downloads/clip.mp4"
wait_for 60 cmp -s "$saved" "$work/site/clip.mp4" \
  || fail "clip.mp4 did not arrive whole in the Downloads folder within 60 s"
grep -q "$library" "/proc/$qelvo_pid/maps" || fail "the browser library was not loaded from $library"

click 414 11                 # main_window::kCloseIcon closes the window and ends the program
# Gone, or a zombie waiting for us to read its status.
ended() {
  local state
  state="$(cut -d' ' -f3 "/proc/$qelvo_pid/stat" 2>/dev/null)" || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}
wait_for 20 ended || fail "the program did not end after close"
status=0
wait "$qelvo_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"

echo "check_install: installed program started and downloaded clip.mp4 ($((SECONDS - started)) s)"
