#!/bin/sh
# The screen benchmark on a real X server (Xvfb) against the offscreen
# platform, in one run of this script, and what a redraw costs in system calls
# on the X server's connection: writes and polls counted by strace over the 500
# redraws of BM_RedrawTwentyCells, less those of a run that only sets up.
#
#   sh bench/screen/xvfb.sh [BUILD_DIR]     (a Release build: -DCMAKE_BUILD_TYPE=Release)
set -e
build=$(cd "${1:-build-release}" && pwd)
bench="$build/bench/screen/quorvane_screen_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

median() { sed -n "s|^$1 .*median_us=\([0-9.]*\).*|\1|p" "$2"; }
# The process CPU per iteration (all of its threads), Google Benchmark's CPU column.
cpu() { awk -v name="$1" '$1 == name {print $4}' "$2"; }

env -u DISPLAY "$bench" --benchmark_filter=SpreadMove > "$work/offscreen" 2>/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    "$1" --benchmark_filter=SpreadMove > "$2/xvfb" 2>/dev/null
    strace -f -c -e trace=write,writev,poll,ppoll -o "$2/setup" "$1" --benchmark_filter=NoSuchBenchmark >/dev/null 2>&1
    strace -f -c -e trace=write,writev,poll,ppoll -o "$2/redraw" "$1" --benchmark_filter=RedrawTwentyCells >/dev/null 2>&1
' sh "$bench" "$work"

off=$(median BM_SpreadMove/iterations:200 "$work/offscreen")
x=$(median BM_SpreadMove/iterations:200 "$work/xvfb")
offcpu=$(cpu BM_SpreadMove/iterations:200 "$work/offscreen")
xcpu=$(cpu BM_SpreadMove/iterations:200 "$work/xvfb")
calls() { awk -v name="$2" '$NF == name {print $4}' "$1"; }
python3 - "$off" "$x" "$offcpu" "$xcpu" \
    "$(calls "$work/redraw" write)" "$(calls "$work/setup" write)" \
    "$(calls "$work/redraw" writev)" "$(calls "$work/setup" writev)" \
    "$(calls "$work/redraw" poll)" "$(calls "$work/setup" poll)" <<'PY'
import sys
off, x, offcpu, xcpu = (float(a) for a in sys.argv[1:5])
n = lambda s: int(s) if s else 0
writes = n(sys.argv[5]) - n(sys.argv[6]) + n(sys.argv[7]) - n(sys.argv[8])
polls = n(sys.argv[9]) - n(sys.argv[10])
print(f"SpreadMove median: offscreen {off:.1f} us, Xvfb {x:.1f} us, Xvfb/offscreen {x / off:.2f} (goal: at most 1.2)")
print(f"SpreadMove process CPU: offscreen {offcpu:.0f} us, Xvfb {xcpu:.0f} us, Xvfb/offscreen {xcpu / offcpu:.2f}")
print(f"20-cell redraw on Xvfb: {writes / 500:.1f} writes and {polls / 500:.1f} polls per redraw ({writes} and {polls} over 500)")
PY
