#!/bin/sh
# Start-up benchmark: the game from its start to its first window on Xvfb
# (language chosen; with the splash off, the main window; with it on, the
# splash), against the smallest Qt window program, both built here in
# Release. The programs take turns in each round of one run of this script;
# each game start is divided by the bare window's start of the same round,
# and the medians of those paired ratios are the figures (a busy machine slows
# a whole round, not one program). Peak resident memory likewise. Then the
# idle wake-ups (idle.sh).
#
#   bench/startup/run.sh [RUNS] [BASELINE_BUILD]
# RUNS rounds (default 20). BASELINE_BUILD, a build folder of another version
# of the game (its game/ folder), joins every round, for a before and after.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-20}
baseline=${2:+$(cd "$2" && pwd)}
build="$root/build-app-bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target quorvane quorvane_store_settings >/dev/null

flags="-std=c++20 -O2 -Wall -Wextra -Werror"
g++ $flags "$here/startup_watch.cpp" -lX11 -o "$work/startup_watch"
g++ $flags -fPIC "$here/minimal_window.cpp" $(pkg-config --cflags --libs Qt6Widgets) -o "$work/minimal_window"

# A runtime folder of our own, and two settings keys as the installation
# leaves them, then English with the splash off in one and on in the other.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
for splash in off on; do
    mkdir -p "$work/config-$splash/Zeltrimo"
    : > "$work/config-$splash/Zeltrimo/Quorvane.conf"
    XDG_CONFIG_HOME="$work/config-$splash" "$build/bench/startup/quorvane_store_settings" "$splash"
done

# Every program starts from a copy of its game folder, so the game finds its
# language files and writes its high-score file there, not in the build.
cp -r "$build/game" "$work/game"
cp "$work/minimal_window" "$work/game/"
games="game $work/game"
if [ -n "$baseline" ]; then
    cp -r "$baseline/game" "$work/baseline"
    games="$games baseline $work/baseline"
fi

xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    work=$1 runs=$2 watch=$3
    shift 3
    round() {
        echo "$i minimal $("$watch" "$work/game" ./minimal_window)"
        while [ $# -ge 2 ]; do
            for splash in off on; do
                echo "$i $1-splash-$splash $(XDG_CONFIG_HOME="$work/config-$splash" "$watch" "$2" ./quorvane)"
            done
            shift 2
        done
    }
    i=0
    while [ $i -lt "$runs" ]; do
        round "$@"
        i=$((i + 1))
    done' sh "$work" "$runs" "$work/startup_watch" $games > "$work/samples"

python3 - "$work/samples" <<'PY'
import statistics, sys
rounds = {}
for line in open(sys.argv[1]):
    run, name, ms, kb = line.split()
    rounds.setdefault(run, {})[name] = (float(ms), int(kb))
names = [n for n in next(iter(rounds.values())) if n != "minimal"]
base = [r["minimal"] for r in rounds.values()]
print(f"{'minimal':22} start-up median {statistics.median(b[0] for b in base):6.1f} ms   "
      f"peak memory median {statistics.median(b[1] for b in base) / 1024:5.1f} MB   ({len(base)} runs)")
for name in names:
    pairs = [(r[name], r["minimal"]) for r in rounds.values()]
    time = statistics.median(p[0][0] for p in pairs)
    peak = statistics.median(p[0][1] for p in pairs)
    time_ratio = statistics.median(p[0][0] / p[1][0] for p in pairs)
    peak_ratio = statistics.median(p[0][1] / p[1][1] for p in pairs)
    print(f"{name:22} start-up median {time:6.1f} ms   peak memory median {peak / 1024:5.1f} MB   "
          f"paired ratio to minimal: start-up {time_ratio:.2f}x, peak memory {peak_ratio:.2f}x")
print("goals: start-up within 1.1x, peak memory within 1.25x of the minimal window")
PY

xvfb-run -a -s "-screen 0 1280x1024x24" sh "$here/idle.sh" "$work" "$work/game/minimal_window" $games
