#!/bin/sh
# vandrel-battle --count: one line per battle with the seeds following on from --seed, each
# battle as the one-battle run of its seed ends it, then the totals and the rate.
out=$("$1" --seed 7 --player 0 --enemy 2 --count 3 2>/dev/null) || exit 1
want_first="seed: 7, result: win, turns: 23
seed: 8, result: win, turns: 19
seed: 9, result: win, turns: 19"
[ "$(printf '%s\n' "$out" | head -n 3)" = "$want_first" ] || { printf 'unexpected battles:\n%s\n' "$out"; exit 1; }
printf '%s\n' "$out" | tail -n 1 |
    grep -Eqx 'battles: 3, wins: 3, turns: 61, seconds: [0-9]+\.[0-9]+, battles per second: [0-9]+\.[0-9]' ||
    { printf 'unexpected totals:\n%s\n' "$out"; exit 1; }
# One battle of seed 8 ends as the second line says.
[ "$("$1" --seed 8 --player 0 --enemy 2 2>/dev/null | tail -n 1)" = "result: win, turns: 19" ] || exit 1
"$1" --count 0 >/dev/null 2>&1 && { echo "--count 0 was taken"; exit 1; }
exit 0
