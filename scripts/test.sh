#!/usr/bin/env bash
# Sets up, builds and runs every test. With --sanitize the build and the run use AddressSanitizer
# and UndefinedBehaviorSanitizer, and any report fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" --test

dir="$root/build"
# Everything on, also in a build folder that run.sh configured for the program alone.
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELVO_WERROR=ON -DQELVO_BUILD_APP=ON -DQELVO_BUILD_TESTS=ON
  -DQELVO_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-asan"
  options=(-DCMAKE_BUILD_TYPE=Debug -DQELVO_WERROR=ON -DQELVO_SANITIZE=ON -DQELVO_BUILD_APP=ON
    -DQELVO_BUILD_TESTS=ON -DQELVO_BUILD_BENCH=OFF)
  export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:suppressions=$root/tests/asan.supp"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fi
bash "$root/scripts/build.sh" "$dir" "${options[@]}"
# GUI tests run on Qt's offscreen platform; nothing needs a display.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 600
