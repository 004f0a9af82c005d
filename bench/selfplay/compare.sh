#!/bin/sh
# Self-play time per move of two builds in one run: 15 x 19, four level-3
# computer players, the same seeded games, the two programs run in alternation
# so that both see the same machine. Prints each one's median time per move
# (over all moves of all its runs) and the ratio.
#
#   sh bench/selfplay/compare.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [ROUNDS] [GAMES]
set -e
before=$(cd "$1" && pwd)/game/quorvane-selfplay
after=$(cd "$2" && pwd)/game/quorvane-selfplay
rounds=${3:-5}
games=${4:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
i=0
while [ $i -lt "$rounds" ]; do
    for which in before after; do
        eval program=\$$which
        "$program" --size 15x19 --seats 4 --level 3 --games "$games" --seed 500 |
            sed -n "s/^time per move: median=\([0-9.]*\) us/$which \1/p" >> "$work/samples"
    done
    i=$((i + 1))
done
python3 - "$work/samples" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, us = line.split()
    runs.setdefault(name, []).append(float(us))
b, a = statistics.median(runs["before"]), statistics.median(runs["after"])
print(f"self-play time per move (median of {len(runs['after'])} runs' medians): before {b:.1f} us, after {a:.1f} us, "
      f"before/after {b / a:.2f} (goal: at least 1.5)")
PY
