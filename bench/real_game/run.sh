#!/bin/sh
# The real game against quorvane-selfplay on the same seeded games: 15 x 19,
# four level-3 computer players, sounds and "Show cells" off. Each game runs in
# a fresh game process on its own Xvfb, set up through the new game dialog by
# keyboard where it can be (the level slider takes no keyboard focus and Enter
# does not apply, so two clicks: the slider and Apply) and started from the
# Game menu; the calendar clock is held at the seed
# (libfaketime), as quorvane-selfplay holds it, so both play the same game.
# The CPU of the game process plus that of the X server, from the Start
# command to the end of the game (when the game's CPU stops moving: idle costs
# nothing), is divided by the self-play CPU per game of the same seeds.
#
#   sh bench/real_game/run.sh [BUILD_DIR] [GAMES] [FIRST_SEED]    (a Release build)
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
games=${2:-5}
seed=${3:-101}
faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -r "$faketime" ] || { echo "needs libfaketime (sh scripts/deps.sh installs it)" >&2; exit 1; }
work=$(mktemp -d)
xpid= gpid=
trap 'kill $gpid $xpid 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Zeltrimo"
printf '"Show splash"=hex:00\n"Language"=hex:01,00,00,00\n"Play sounds"=hex:00\n"Show cells"=hex:00\n' \
    > "$XDG_CONFIG_HOME/Zeltrimo/Quorvane.conf"
cp -r "$build/game" "$work/game"
out=${QUORVANE_BENCH_OUT:-$work}

# utime + stime of a process, in clock ticks.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

g=0
while [ $g -lt "$games" ]; do
    s=$((seed + g))
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
    xpid=$!
    for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "real_game: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    (cd "$work/game" && TZ=UTC LD_PRELOAD="$faketime" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        FAKETIME="$(date -u -d "@$s" '+%Y-%m-%d %H:%M:%S')" SDL_AUDIODRIVER=dummy exec ./quorvane) \
        > "$work/game.log" 2>&1 &
    gpid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1)
    sleep 1
    # New game: 15 x 19 (the last size), no person, four computers, expert.
    xdotool key --window "$win" alt+g; sleep 0.3; xdotool key n; sleep 1
    xdotool key Down Down Down Down Tab Up Tab Down Down
    dialog=$(xdotool getwindowfocus)
    xdotool mousemove --window "$dialog" 180 111 click 1
    sleep 0.3
    [ "$g" -eq 0 ] && import -window root "$out/real-game-settings.png"
    xdotool mousemove --window "$dialog" 53 144 click 1; sleep 1
    game0=$(cpu $gpid) x0=$(cpu $xpid)
    xdotool windowfocus --sync "$win"; xdotool key alt+g; sleep 0.3; xdotool key s
    # The game is over when its CPU has not moved for a second.
    last=-1 still=0
    while [ $still -lt 10 ]; do
        sleep 0.1
        now=$(cpu $gpid)
        if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; last=$now; fi
    done
    echo "game $s $((now - game0)) $(($(cpu $xpid) - x0))" >> "$work/samples"
    [ "$g" -eq 0 ] && import -window root "$out/real-game-end.png"
    kill $gpid; wait $gpid 2>/dev/null || true
    kill $xpid; wait $xpid 2>/dev/null || true
    gpid= xpid=
    g=$((g + 1))
done

python3 - "$work/samples" "$build/game/quorvane-selfplay" "$games" "$seed" "$(getconf CLK_TCK)" <<'PY'
import os, resource, statistics, subprocess, sys
samples, selfplay, games, seed, tick = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5])

def cpu_of(args):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)

# Self-play's own start-up, measured on the smallest game, is left out.
startup = statistics.median(cpu_of([selfplay, "--size", "5x7", "--seats", "2", "--level", "1", "--seed", "1"])
                            for _ in range(5))
total = cpu_of([selfplay, "--size", "15x19", "--seats", "4", "--level", "3", "--games", str(games), "--seed", seed])
per_selfplay = (total - startup) / games
rows = [line.split() for line in open(samples)]
for _, s, game, x in rows:
    print(f"seed {s}: game {int(game) * 1000 / tick:6.0f} ms CPU, X server {int(x) * 1000 / tick:6.0f} ms CPU")
real = statistics.mean((int(g) + int(x)) / tick for _, _, g, x in rows)
print(f"real game (game + X server) {real * 1000:.0f} ms CPU per game, self-play {per_selfplay * 1000:.0f} ms CPU "
      f"per game, over {games} games")
print(f"ratio real game / self-play: {real / per_selfplay:.2f} (goal: at most 2)")
PY
