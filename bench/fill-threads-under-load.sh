#!/usr/bin/env bash
# Every screen's frame on one fill thread and on the default ones, on a quiet machine and then
# under as many busy processes as the machine has cores: the default threads must never make a
# frame slower than one thread does. Prints one line per screen and size with both frames'
# medians (the default screens: the heaviest ones; 'Frame/' runs every screen, for a long while).
#
#   bench/fill-threads-under-load.sh [build dir] [benchmark filter]
#   e.g. bench/fill-threads-under-load.sh build/release 'Frame/(QuestField|Battle|Farm)/'
set -euo pipefail

build=${1:-build/release}
filter=${2:-Frame/(QuestField|Battle|Farm|Home|ArenaBattle)/}
bench="$build/bench/bench_EveryScreen"
[ -x "$bench" ] || { echo "no $bench: build the target bench_EveryScreen first" >&2; exit 1; }
out=$(mktemp -d)
busy=()
stop_busy() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
    busy=()
}
trap 'stop_busy; rm -rf "$out"' EXIT

run() {  # name
    "$bench" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null | grep -E '^(name|"Frame)' \
        >"$out/$1.csv" || true
}

run quiet
cores=$(nproc)
for _ in $(seq "$cores"); do
    (while :; do :; done) &
    busy+=("$!")
done
run busy
stop_busy

# The header names the columns; a case's name is Frame/<screen>/<w>/<h>/<threads>/iterations:N.
for load in quiet busy; do
    echo "== $load (${cores} cores$( [ "$load" = busy ] && echo ", $cores busy loops"))"
    awk -F, '
        NR == 1 { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); if (h == "p50_ms") col = i }; next }
        { name = $1; gsub(/"/, "", name)
          n = split(name, p, "/"); key = p[2] " " p[3] "x" p[4]
          t[key, p[5]] = $col; keys[key] = 1 }
        END {
            slower = 0
            for (k in keys) {
                one = t[k, 1]; def = t[k, 0]
                if (one == "" || def == "") continue
                mark = (def > one * 1.05) ? "  SLOWER" : ""
                if (mark != "") ++slower
                printf "%-28s median frame: one thread %7.2f ms  default %7.2f ms%s\n", k, one, def, mark
            }
            printf "%d of the pairs slower with the default threads (by more than 5%%)\n", slower
        }' "$out/$load.csv" | sort
done
