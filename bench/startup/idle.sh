#!/bin/sh
# Idle cost, part of the start-up benchmark (run.sh calls it on its Xvfb
# display): the wake-ups of a program left alone, as the context switches of
# all its threads over 10 s. For each game folder: 10 s before any sound,
# then the Start button's hover sound, and 10 s starting 10 s after it, all
# through a private sound server; and the same 10 s for the bare Qt window.
# Prints one line per program.
#
#   sh bench/startup/idle.sh WORK MINIMAL LABEL GAME_FOLDER [LABEL GAME_FOLDER]...
# WORK holds config-off (settings without the splash) and the runtime folder.
set -e
here=$(cd "$(dirname "$0")" && pwd)
work=$1 minimal=$2
shift 2
pid= server=
trap 'kill $pid $server 2>/dev/null || true' EXIT
. "$here/../../scripts/pulse_server.sh"
start_pulse_server "$work/pulse" "$work/pulse.log" || { echo "idle: the sound server did not start" >&2; exit 1; }
server=$pulse_pid

# Context switches of every thread of process $1 over $2 seconds, with the
# threads that woke by name when there were any ("3 (QXcbEventQueue 3)").
switches() {
    python3 - "$1" "$2" <<'PY'
import os, sys, time
pid, seconds = sys.argv[1], float(sys.argv[2])
def counts():
    seen = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm, open(f"/proc/{pid}/task/{task}/status") as status:
                seen[task] = (comm.read().strip(),
                              sum(int(line.split()[1]) for line in status
                                  if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"))))
        except OSError:
            pass
    return seen
before = counts()
time.sleep(seconds)
woke = {}
for task, (name, n) in counts().items():
    if n - before.get(task, (name, 0))[1] > 0:
        woke[name] = woke.get(name, 0) + n - before.get(task, (name, 0))[1]
total = sum(woke.values())
print(total if not woke else f"{total} ({', '.join(f'{name} {n}' for name, n in sorted(woke.items()))})")
PY
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

(cd "$(dirname "$minimal")" && exec "$minimal") &
pid=$!
sleep 2
echo "minimal  idle wake-ups in 10 s: $(switches "$pid" 10) (no sound)"
stop

while [ $# -ge 2 ]; do
    label=$1 folder=$2
    shift 2
    log=$work/$label.sounds
    : > "$log"
    (cd "$folder" && exec env XDG_CONFIG_HOME="$work/config-off" SDL_AUDIODRIVER=pulseaudio \
        PULSE_SERVER="unix:$work/pulse/native" QUORVANE_SOUND_LOG="$log" ./quorvane) &
    pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1)
    sleep 2
    quiet=$(switches "$pid" 10)
    # The Start button, 30 pixels below the panel's top, right of the 5 x 7
    # board: hovering it plays its short sound.
    eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4} /Height:/ {print "wh=" $2}')"
    xdotool mousemove "$((wx + 100))" "$((wy + wh - 100))"
    sleep 0.5
    xdotool mousemove "$((wx + 346))" "$((wy + wh - 176))"
    sleep 10
    after=$(switches "$pid" 10)
    # Only a sound that really played counts (the log's fourth field is the call's result).
    awk '$4 == 1 { played = 1 } END { exit !played }' "$log" ||
        { echo "idle: $label played no sound on hover" >&2; exit 1; }
    printf '%-8s idle wake-ups in 10 s: %s before any sound, %s from 10 s after a sound\n' "$label" "$quiet" "$after"
    stop
done
