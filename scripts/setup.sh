#!/usr/bin/env bash
# Installs the missing Debian packages (sudo when not root); the one place that lists them.
#   setup.sh         what building and running the program needs
#   setup.sh --test  that, and what the tests, fuzzing, benchmarks, the install check and
#                    redrawing the artwork add
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-webengine-dev libgl-dev
  libcurl4-openssl-dev zlib1g-dev
  # The X server's clock, by which input made while a control was disabled is dropped.
  libxcb1-dev
  # Chinese captions must render.
  fonts-noto-cjk
)
TEST_PACKAGES=(
  git
  # app/assets/make_artwork.sh renders the SVG sources.
  qt6-svg-dev
  # The TLS test servers.
  libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  # A display and real X input for the real-input tests, the benchmarks and the install check.
  xvfb xauth x11-utils x11-apps xdotool python3 desktop-file-utils
)

case "${1:-}" in
  "") ;;
  --test) PACKAGES+=("${TEST_PACKAGES[@]}") ;;
  *) echo "usage: setup.sh [--test]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
