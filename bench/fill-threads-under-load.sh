#!/usr/bin/env bash
# Every screen's frame on one fill thread and on the default ones, on a quiet machine and then
# under as many busy processes as the machine has cores: the default threads must never make a
# frame slower than one thread does. Prints one line per screen and size with both frames'
# medians (by default the heaviest screens; 'Frame/' runs every screen, for a long while).
# ROUNDS (3) sets how often each pair runs in turn.
#
#   bench/fill-threads-under-load.sh [build dir] [benchmark filter]
#   e.g. bench/fill-threads-under-load.sh build/release 'Frame/(QuestField|Battle|Farm)/'
set -euo pipefail

build=${1:-build/release}
filter=${2:-Frame/(QuestField|Battle|Farm)/}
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

# Each screen and size on one thread and then on the default ones, `rounds` times in turn, so the
# two meet the same load; the median of each case's median frames is kept.
rounds=${ROUNDS:-3}
run() {  # name
    : >"$out/$1.csv"
    for base in $("$bench" --benchmark_list_tests --benchmark_filter="$filter" | sed -E 's#/[01]/iterations.*##' | sort -u); do
        for round in $(seq "$rounds"); do
            for threads in 1 0; do
                "$bench" --benchmark_filter="^$base/$threads/" --benchmark_format=csv 2>/dev/null |
                    awk -F, -v round="$round" '
                        NR == 1 { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); if (h == "p50_ms") col = i }; next }
                        /^"Frame/ { name = $1; gsub(/"/, "", name); print name "," $col }' >>"$out/$1.csv" || true
            done
        done
    done
}

run quiet
cores=$(nproc)
for _ in $(seq "$cores"); do
    (while :; do :; done) &
    busy+=("$!")
done
run busy
stop_busy

# Lines "Frame/<screen>/<w>/<h>/<threads>/iterations:N,<median ms>", one per round.
for load in quiet busy; do
    echo "== $load (${cores} cores$( [ "$load" = busy ] && echo ", $cores busy loops"))"
    awk -F, '
        { n = split($1, p, "/"); key = p[2] " " p[3] "x" p[4]; k = key SUBSEP p[5]
          c[k]++; v[k, c[k]] = $2; keys[key] = 1 }
        function median(k,   i, j, t, m) {
            m = c[k]
            for (i = 1; i <= m; ++i) a[i] = v[k, i]
            for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
            return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
        }
        END {
            slower = 0
            for (key in keys) {
                if (!c[key, 1] || !c[key, 0]) continue
                one = median(key SUBSEP 1); def = median(key SUBSEP 0)
                mark = (def > one * 1.05) ? "  SLOWER" : ""
                if (mark != "") ++slower
                printf "%-24s median frame: one thread %7.2f ms  default %7.2f ms%s\n", key, one, def, mark
            }
            printf "%d of the pairs slower with the default threads (by more than 5%%)\n", slower
        }' "$out/$load.csv" | sort
done
