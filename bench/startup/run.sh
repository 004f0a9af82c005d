#!/bin/sh
# Start-up benchmark: the game from its start to its main window on Xvfb (splash
# off, language chosen), against the smallest Qt window program, both built
# here in Release. Median of 10 runs each, taken in alternation in one run of
# this script; peak resident memory likewise.
#
#   bench/startup/run.sh [runs]
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-10}
build="$root/build-app-bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target quorvane quorvane_store_settings >/dev/null

flags="-std=c++20 -O2 -Wall -Wextra -Werror"
g++ $flags "$here/startup_watch.cpp" -lX11 -o "$work/startup_watch"
g++ $flags -fPIC "$here/minimal_window.cpp" $(pkg-config --cflags --libs Qt6Widgets) -o "$work/minimal_window"

# A runtime folder of our own, and a settings key as the installation leaves
# it, then English and no splash.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Zeltrimo"
: > "$XDG_CONFIG_HOME/Zeltrimo/Quorvane.conf"
"$build/bench/startup/quorvane_store_settings"

# Both programs start from a copy of the game folder, so the game finds its
# language files and writes its high-score file there, not in the build.
cp -r "$build/game" "$work/game"
cp "$work/minimal_window" "$work/game/"

xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    cd "$1"
    i=0
    while [ $i -lt "$2" ]; do
        echo "game $("$3" "$1" ./quorvane)"
        echo "minimal $("$3" "$1" ./minimal_window)"
        i=$((i + 1))
    done' sh "$work/game" "$runs" "$work/startup_watch" > "$work/samples"

python3 - "$work/samples" <<'PY'
import statistics, sys
times, peaks = {}, {}
for line in open(sys.argv[1]):
    name, ms, kb = line.split()
    times.setdefault(name, []).append(float(ms))
    peaks.setdefault(name, []).append(int(kb))
for name in ("game", "minimal"):
    print(f"{name:8} start-up median {statistics.median(times[name]):7.1f} ms   "
          f"peak memory median {statistics.median(peaks[name]) / 1024:6.1f} MB   ({len(times[name])} runs)")
t = statistics.median(times["game"]) / statistics.median(times["minimal"])
m = statistics.median(peaks["game"]) / statistics.median(peaks["minimal"])
print(f"ratio game/minimal: start-up {t:.2f}x, peak memory {m:.2f}x (goal: within 1.3x)")
PY
