#!/usr/bin/env bash
# Sets up, builds and starts qelvo: only the program, no tests, fuzz targets or benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQELVO_BUILD_APP=ON -DQELVO_BUILD_TESTS=OFF -DQELVO_BUILD_BENCH=OFF
exec "$root/build/bin/qelvo"
