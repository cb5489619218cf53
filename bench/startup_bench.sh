#!/bin/sh
# Start-to-window-mapped time, RSS when the window maps and peak RSS a second later, of qelvo
# against the bare widgets window, under Xvfb. The goal is on time and RSS at the mapping; the
# later peak includes the notice read and the first paints.
# Usage: bench/startup_bench.sh BUILD_DIR [RUNS]   (medians of RUNS runs, default 7)
# Needs Xvfb and xwininfo. Both programs place a 434x326 window at 50,50, which is how the
# script recognises the window; it is taken as mapped once xwininfo reports it viewable.
set -eu
build=${1:?usage: startup_bench.sh BUILD_DIR [RUNS]}
runs=${2:-7}
bin=$(cd "$build/bin" && pwd)
work=$(mktemp -d)
display=:$((90 + $$ % 100))

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
i=0
until xwininfo -root >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 200 ] && { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.02
done

# qelvo reads its settings from here: the notice goes to a port where nothing listens.
mkdir -p "$work/config/qelvo"
printf '[maker]\nserver=http://127.0.0.1:9\n' > "$work/config/qelvo/qelvo.ini"
export XDG_CONFIG_HOME="$work/config" HOME="$work" XDG_RUNTIME_DIR="$work"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One run: prints "milliseconds-to-mapped rss-at-mapping-kB peak-rss-after-1s-kB".
one_run() {
    start=$(now_ms)
    "$1" >/dev/null 2>&1 &
    pid=$!
    while :; do
        id=$(xwininfo -root -tree 2>/dev/null | awk '/434x326\+50\+50/ {print $1; exit}')
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then break; fi
        if ! kill -0 "$pid" 2>/dev/null; then echo "$1 exited early" >&2; return 1; fi
        if [ $(( $(now_ms) - start )) -gt 20000 ]; then echo "$1: no window" >&2; return 1; fi
    done
    mapped=$(( $(now_ms) - start ))
    atmap=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    sleep 1  # let start-up finish (the notice read, first paints) before reading the peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$mapped $atmap $peak"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

measure() {
    : > "$work/runs"
    one_run "$1" >/dev/null  # warm the file cache
    n=0
    while [ $n -lt "$runs" ]; do one_run "$1" >> "$work/runs"; n=$((n + 1)); done
    t=$(cut -d' ' -f1 "$work/runs" | median)
    s=$(cut -d' ' -f2 "$work/runs" | median)
    p=$(cut -d' ' -f3 "$work/runs" | median)
    echo "$t $s $p"
}

set -- $(measure "$bin/qelvo_bench_bare_window") $(measure "$bin/qelvo")
printf '%-8s %12s %16s %16s\n' program "to window" "start-up RSS" "peak after 1 s"
printf '%-8s %9s ms %13s kB %13s kB\n' bare "$1" "$2" "$3" qelvo "$4" "$5" "$6"
awk -v bt="$1" -v bs="$2" -v bp="$3" -v qt="$4" -v qs="$5" -v qp="$6" 'BEGIN {
    printf "ratio    %11.2fx %15.2fx %15.2fx\n", qt / bt, qs / bs, qp / bp
    printf "goal: within 1.15x on time to window and start-up RSS\n" }'
