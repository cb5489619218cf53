#!/usr/bin/env bash
# Builds the fuzz targets with clang, ASan and UBSan, and runs each for a bounded time from the
# committed corpus (new inputs go to a scratch folder, so the corpus stays as committed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${FUZZ_SECONDS:-20}"
bash "$root/scripts/setup.sh" --test
bash "$root/scripts/build.sh" "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELVO_SANITIZE=ON -DQELVO_FUZZ=ON \
  -DQELVO_BUILD_APP=OFF -DQELVO_BUILD_TESTS=OFF -DQELVO_BUILD_BENCH=OFF
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
count=0
for corpus in "$root"/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  mkdir -p "$scratch/$name"
  echo "== fuzz_$name (${seconds}s)"
  "$root/build-fuzz/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 "$scratch/$name" "$corpus" 2> "$scratch/$name.log" \
    || { tail -n 60 "$scratch/$name.log"; exit 1; }
  grep -E '^(#[0-9]+ *DONE|Done)' "$scratch/$name.log" | tail -n 1 || true
  count=$((count + 1))
done
echo "fuzz: $count passed, 0 failed"
