#!/bin/sh
# The sound checks on the display in $DISPLAY; see e2e_sound.sh.
#   sh scripts/e2e_sound_session.sh BUILD_DIR OUTPUT_DIR
# 1. Heard: with sounds on, a short game (the Start button's hover and push,
#    a person's move, the computer's move, a give-up, an about box) is
#    recorded from the server and compared with the game's own sound log.
# 2. Server loss: the server is killed in the middle of a game; the game goes
#    on, its sounds silent and at once, nothing printed, no busy loop.
# 3. No server at all: the game starts and plays silently.
# 4. A new server, "Play sounds" off: the next start uses the server again;
#    the board's sounds are not played, the panel's and the about box's are.
set -e
build=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
capture=$build/tests/e2e/e2e_stamped_capture
check=$build/tests/e2e/e2e_sound_check
waves=$build/resources/art/generated
work=$(mktemp -d)
chmod 700 "$work"
sock=$work/pulse/native
server= recorder= capturer= recording= pid=
trap 'kill $pid $recorder $capturer $server 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
phase=setup
fail() {
    echo "e2e sound ($phase): $*" >&2
    for f in "$work/$phase.out" "$work/$phase.sounds" "$work/pulse.log"; do
        [ -s "$f" ] && sed "s|^|  $(basename "$f"): |" "$f" | tail -n 30 >&2
    done
    exit 1
}
shot() { import -window root "$out/$phase-$1.png"; }

# --- the sound server ---

. "$here/pulse_server.sh"
start_server() {
    start_pulse_server "$work/pulse" "$work/pulse.log" || fail "the sound server did not start"
    server=$pulse_pid
}

# The null sink's monitor, 16-bit mono at the game's rate, into $work/NAME.raw
# with its time base in $work/NAME.base. The recorder asks for 10 ms, so the
# sink runs at that latency and not its idle default of two seconds.
start_recording() {
    recording=$1
    mkfifo "$work/$recording.fifo"
    "$capture" "$work/$recording.raw" "$work/$recording.base" 44100 < "$work/$recording.fifo" &
    capturer=$!
    parec --server="unix:$sock" --device=quorvane.monitor --format=s16le --rate=22050 --channels=1 \
        --latency-msec=10 --raw > "$work/$recording.fifo" 2>> "$work/pulse.log" &
    recorder=$!
    # Until the recorder came, the idle sink rendered seconds ahead; the
    # recording flows once it has caught up, and the game starts after that.
    for i in $(seq 1 100); do
        [ "$(stat -c %s "$work/$recording.raw" 2>/dev/null || echo 0)" -ge 22050 ] && return 0
        sleep 0.2
    done
    fail "the recording did not start"
}

stop_recording() {
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
    recorder=
    wait "$capturer" || fail "the recording is empty"  # the capture ends with its input
    cp "$work/$recording.raw" "$work/$recording.base" "$out/"
}

# --- the game ---

# A fresh copy of the game folder and settings: English, no splash, the board's
# sounds as $1 says (01 on, 00 off), the other switches on.
start_game() {
    board_sounds=$1
    e2e_install_game "$build/game" '"Show splash"=hex:00' "\"Play sounds\"=hex:$1" '"Language"=hex:01,00,00,00'
    rm -rf "$work/xdg"
    mkdir -m 700 "$work/xdg"
    : > "$work/$phase.sounds"
    e2e_launch "$work/$phase.out" XDG_RUNTIME_DIR="$work/xdg" SDL_AUDIODRIVER="$audio_driver" \
        PULSE_SERVER="unix:$sock" QUORVANE_SOUND_LOG="$work/$phase.sounds"
    e2e_main_window 30
    eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4} /Height:/ {print "wh=" $2}')"
    menu=$((wh - 206))  # the 5 x 7 board is 206 pixels high below the menu bar
}

# The window's points (x, y in the window, the menu bar included).
move() { xdotool mousemove "$((wx + $1))" "$((wy + $2))"; }
board_x_limit=286  # the board is 7 x 40 + 6 pixels wide; the panel follows

# Sounds logged so far whose name matches $1.
logged() { grep -c "$1" "$work/$phase.sounds" || true; }
wait_logged() {  # PATTERN COUNT: until that many such sounds were asked for
    for i in $(seq 1 150); do
        [ "$(logged "$1")" -ge "$2" ] && return 0
        sleep 0.2
    done
    fail "waited in vain for $2 sounds $1"
}

# Magnet mouse puts the pointer on the person's cell when their turn begins:
# wait for it to land on the board, and tell which seat it is (seat 1 starts
# in the top-right corner, seat 2 in the bottom-left).
wait_person() {
    for i in $(seq 1 150); do
        eval "$(xdotool getmouselocation --shell)"
        if [ $((X - wx)) -lt $board_x_limit ] && [ $((Y - wy)) -gt "$menu" ]; then
            if [ $((X - wx)) -gt $((board_x_limit / 2)) ]; then seat=1; else seat=2; fi
            return 0
        fi
        sleep 0.2
    done
    fail "the person's turn did not come"
}

start_button() { move 346 $((menu + 30)); }
# The seat's bar on the panel: 29 pixels per seat, 12 above the panel's foot.
seat_bar() { move $((board_x_limit + 29 * ($1 - 1) + 16)) $((menu + 40 * 5 - 12)); }

# After the person's move, the computer's reply: two board sounds when they
# play, else a generous pause (the reply blinks for 600 ms).
wait_reply() {
    if [ "$board_sounds" = 01 ]; then
        wait_logged IDWAV_LUMO $(($1 + 2))
        sleep 0.5
    else
        sleep 3
    fi
}

# The person gives up with a click on their own bar, once it is their turn.
give_up() {
    for attempt in 1 2 3 4 5; do
        seat_bar "$seat"; sleep 0.7  # the bar's hover sound, left to end
        xdotool click 1
        for i in $(seq 1 15); do
            [ "$(logged IDWAV_WINNER)" -ge 1 ] && return 0
            sleep 0.2
        done
    done
    fail "the give-up did not end the game"
}

# Start, a person's move, the computer's move, a give-up. Hovers are left
# alone for half a second so no later sound cuts them short.
play_short_game() {
    move 100 $((menu + 100)); sleep 0.5
    start_button; sleep 0.6        # hover into the button,
    move 346 $((menu + 100)); sleep 0.6  # out of it onto the panel's gauges
    start_button; sleep 0.6        # and in again
    xdotool click 1                # push and release, then the first lumos
    wait_person
    shot game
    moves=$(logged IDWAV_LUMO)
    xdotool click 1                # the person adds a lumo on their cell
    wait_reply "$moves"
    shot moved
    give_up                        # the computer wins
    sleep 1
    shot over
}

# The Help menu's last entry, the team's about box, closed with its button
# (no tab stop, so a click): its sound plays as it goes. The button's centre
# is at (145, 115) dialog units of 7/4 x 13/8 pixels.
about_box() {
    for attempt in 1 2 3; do
        xdotool windowfocus "$win"
        xdotool key alt+h; sleep 0.7
        xdotool key Up Return
        for i in $(seq 1 25); do
            dialog=$(xdotool getwindowfocus)
            [ "$dialog" != "$win" ] && break 2
            sleep 0.2
        done
    done
    [ "$dialog" != "$win" ] || fail "the about box did not open"
    sleep 0.5
    shot about
    xdotool mousemove --window "$dialog" 254 187 click 1
    wait_logged IDWAV_APPLAUSE 1
    sleep 0.5
}

quit_game() {
    e2e_quit
    [ -s "$work/$phase.out" ] && fail "the game printed something"
    cp "$work/$phase.sounds" "$out/$phase.sounds"
}

# The game's CPU time so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

# Every call after the first $1 lines of the log played nothing and came back
# sooner than the shortest synchronous wave it could have waited for (the
# set sound, 140 ms). The first of them may be the one during which SDL finds
# the server gone (it looks when it has samples to hand over): it gets a second.
silent_and_at_once() {
    tail -n +"$(($1 + 1))" "$work/$phase.sounds" | awk '
        { n++; took = $2 - $1; if ($4 != 0) bad = bad " " $5 " played"
          if (took >= (n == 1 ? 1000000 : 130000)) bad = bad " " $5 " took " int(took / 1000) " ms" }
        END { if (bad != "") { print bad; exit 1 } if (n == 0) { print " no sound asked for"; exit 1 } }' > /dev/null ||
        fail "after the server went away:$(tail -n +"$(($1 + 1))" "$work/$phase.sounds" | awk '{printf " %s=%d/%dms", $5, $4, ($2 - $1) / 1000}')"
}

audio_driver=pulseaudio

phase=heard
start_server
start_recording heard
start_game 01
play_short_game
about_box
quit_game
stop_recording
"$check" "$work/heard.raw" "$work/heard.base" "$work/heard.sounds" "$waves" > "$out/heard.txt" ||
    { cat "$out/heard.txt" >&2; fail "the recording does not match"; }
cat "$out/heard.txt"

# The server dies while the person is to move: their move, the computer's
# reply, a give-up and an about box all go on at once and silently.
phase=loss
start_game 01
move 100 $((menu + 100)); sleep 0.3
start_button; sleep 0.3
xdotool click 1
wait_person
kill -9 "$server"
wait "$server" 2>/dev/null || true
server=
sleep 0.5
before=$(wc -l < "$work/$phase.sounds")
ticks=$(cpu_ticks)
sleep 3
idle=$(($(cpu_ticks) - ticks))
# 3 s are 300 ticks; a loop polling a dead server would take a good part of them.
[ "$idle" -lt 30 ] || fail "the idle game used $idle ticks of CPU in 3 s after the server went away"
moves=$(logged IDWAV_LUMO)
xdotool click 1
wait_reply "$moves"
shot moved
give_up
about_box
silent_and_at_once "$before"
quit_game
echo "e2e sound (loss): the game went on silently; $(($(wc -l < "$out/loss.sounds") - before)) sounds after the server went away, none waited for; $idle ticks of CPU in 3 s idle"

# No server at all and no sound card: the game starts and plays silently,
# whatever audio driver SDL picks.
phase=none
audio_driver=
start_game 01
move 100 $((menu + 100)); sleep 0.3
start_button; sleep 0.3
xdotool click 1
wait_person
silent_and_at_once 0
quit_game
echo "e2e sound (none): the game played silently"

# A new server: the next start plays on it again. With "Play sounds" off the
# board's sounds stay silent (the log holds none and the recording neither),
# while the panel's and the about box's sounds are heard.
phase=off
audio_driver=pulseaudio
start_server
start_recording off
start_game 00
play_short_game
about_box
quit_game
stop_recording
grep -q IDWAV_LUMO "$work/off.sounds" && fail "a board sound was asked for with sounds off"
"$check" "$work/off.raw" "$work/off.base" "$work/off.sounds" "$waves" > "$out/off.txt" || { cat "$out/off.txt" >&2; fail "the recording does not match"; }
cat "$out/off.txt"

echo "e2e sound: passed"
