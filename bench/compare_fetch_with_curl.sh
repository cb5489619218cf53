#!/bin/sh
# Times a whole Meipai fetch of qelvo_bench_fetch against the curl command of the same page, both
# served by one local python3 http.server on 127.0.0.1.
# Usage: bench/compare_fetch_with_curl.sh [build-dir] [requests]
set -eu

build=${1:-build}
count=${2:-200}
bench=$build/bin/qelvo_bench_fetch
[ -x "$bench" ] || { echo "qelvo_bench_fetch not found under $build/bin" >&2; exit 1; }

dir=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT INT TERM

# A page of about the size of a real media page, UTF-8, with the one attribute at its end.
python3 - "$dir/media.html" <<'PY'
import sys
parts = ['<!DOCTYPE html><html><head><title>美拍</title></head><body>']
parts += ['<p class="c">视频 %d</p>' % i for i in range(1500)]
parts.append('<div data-video="http://mvvideo.example/v/1.mp4"></div></body></html>')
open(sys.argv[1], 'w', encoding='utf-8').write(''.join(parts))
PY

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir" >/dev/null 2>&1 &
server_pid=$!
url="http://127.0.0.1:$port/media.html"
i=0
until curl -s -o /dev/null "$url"; do
    i=$((i + 1)); [ "$i" -lt 50 ] || { echo "server did not start" >&2; exit 1; }
    sleep 0.1
done

# Process start-up dominates a curl run, so its own transfer time is given as well.
start=$(date +%s%N)
total=0
n=0
while [ "$n" -lt "$count" ]; do
    t=$(curl -s -o /dev/null -w '%{time_total}' "$url")
    total=$(echo "$total + $t" | awk '{ print $1 + $3 }')
    n=$((n + 1))
done
end=$(date +%s%N)
echo "curl: $(( (end - start) / count / 1000 )) us per run, $(echo "$total $count" |
    awk '{ printf "%d", $1 / $2 * 1000000 }') us per transfer (time_total)"

QELVO_BENCH_URL=$url "$bench" --benchmark_filter='warm/meipai/program'
