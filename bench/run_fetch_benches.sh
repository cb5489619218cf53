#!/bin/sh
# Runs the fetch benchmarks of a build and prints their ratios against their bounds: whole
# Meipai and Changba fetches (first in a fresh process, and warm) against plain libcurl + iconv
# on loopback, then the Changba fetch over HTTPS through a 25 ms each-way delaying proxy.
# Usage: bench/run_fetch_benches.sh BUILD_DIR [extra Google Benchmark flags]
set -eu
build=${1:?usage: run_fetch_benches.sh BUILD_DIR [benchmark flags]}
shift
for bench in qelvo_bench_fetch qelvo_bench_fetch_https; do
    [ -x "$build/bin/$bench" ] || { echo "$bench not found under $build/bin" >&2; exit 1; }
done
"$build/bin/qelvo_bench_fetch" "$@"
echo
"$build/bin/qelvo_bench_fetch_https" "$@"
