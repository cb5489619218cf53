#!/usr/bin/env bash
# Configures and builds into a build folder: build.sh DIR [extra cmake options...]
# The configure output goes to DIR/configure.log (shown when configuring fails), so nothing is
# written into the source tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
mkdir -p "$dir"
log="$dir/configure.log"
cmake -S "$root" -B "$dir" -G Ninja "$@" > "$log" 2>&1 || { cat "$log"; exit 1; }
cmake --build "$dir" -j"$(nproc)"
