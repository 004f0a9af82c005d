#!/bin/sh
# End-to-end check of a headless host and a real game window as its guest:
# quorvane-selfplay hosts a 2-seat game on the 5 x 7 board in one network
# namespace (its own seat a level-1 computer player), and the game, installed
# and started through the launcher with the invitation link in another, joins
# it from the join dialog. The guest's person plays by mouse for a while and
# then gives up by its bar, which ends the game. The window checks its board
# against the host's after every move and says so in a dialog when they
# differ; so the check asks that no dialog come up while it plays, that the
# host's log end with the guest's moves and its give-up, that the guest then
# say the host has left (and nothing else: its person gave up, so nobody is
# asked for a name) and that its high-score table be as it was.
# Needs root for the namespaces (exit 77 elsewhere). Screenshots go to OUTPUT_DIR.
#   sh scripts/e2e_net_headless.sh [BUILD_DIR] [OUTPUT_DIR]
set -u
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/e2e-net-headless}
mkdir -p "$out"
out=$(cd "$out" && pwd)
here=$(pwd)/scripts
if [ "$(id -u)" -ne 0 ]; then
    echo "e2e-net-headless: network namespaces need root: skipped"
    exit 77
fi
# On an X display of its own.
if [ -z "${E2E_ON_XVFB:-}" ]; then
    E2E_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$build" "$out"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
P=${E2E_NETNS_PREFIX:-qvw}$$
namespaces="" hostpid="" guestpid=""
cleanup() {
    for p in $guestpid $hostpid; do kill -9 "$p" 2>/dev/null; done
    for ns in $namespaces; do ip netns del "$ns" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
fail() {
    echo "e2e-net-headless: $*" >&2
    for f in host.err guest.log; do [ -s "$work/$f" ] && sed "s/^/  $f: /" "$work/$f" | tail -n 15 >&2; done
    import -window root "$out/failed.png" 2>/dev/null
    exit 1
}
. "$here/netns_lib.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
bridge_setup h g

# --- the host, with no window ---
ip netns exec "${P}h" timeout -s KILL 300 "$build/game/quorvane-selfplay" --host 41250 --address 10.77.0.1 \
    --size 5x7 --seats 2 --remote 1 --level 1 --seed 31 --log "$work/host.log" \
    > "$work/host.out" 2> "$work/host.err" &
hostpid=$!
wait_for 100 "grep -q '^link ' '$work/host.out'" || fail "no link from the host"
link=$(sed -n 's/^link //p' "$work/host.out")

# --- the guest: a player's home, the launcher, the link as the desktop gives it ---
home="$work/guest"
mkdir -p "$home/.config/Zeltrimo"
printf '%s\n' '"Show splash"=hex:00' '"Magnet mouse"=hex:00' '"Play sounds"=hex:00' '"Language"=hex:01,00,00,00' \
    > "$home/.config/Zeltrimo/Quorvane.conf"
table="$home/.local/share/Zeltrimo/Quorvane/data001.dau"
(cd "$home" && exec ip netns exec "${P}g" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
    SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0" \
    "$prefix/games/quorvane" "$link" > "$work/guest.log" 2>&1) &
guestpid=$!

windows() { xdotool search --all --onlyvisible --pid "$guestpid" --name '.*' 2>/dev/null; }
# The main window: its caption starts with the game's name.
main_window() {
    for w in $(windows); do
        case $(xdotool getwindowname "$w") in Quorvane*) echo "$w"; return 0 ;; esac
    done
    return 1
}
# A dialog or a message box: any shown window of the guest but its main one.
dialogs() { for w in $(windows); do [ "$w" != "$win" ] && echo "$w"; done; }
dialog() { dialogs | head -n 1 | grep .; }
wait_for 100 "main_window > /dev/null" || fail "no guest window"
win=$(main_window)
wait_for 100 "dialog > /dev/null" || fail "the link did not open the join dialog"
before=$(cksum < "$table")
xdotool windowfocus --sync "$(dialog)"
sleep 0.5
import -window root "$out/join-dialog.png"
xdotool key Return
wait_for 100 "! dialog > /dev/null" || fail "the guest could not join"
wait_for 50 "grep -q 'guest joined seats=' '$work/host.err'" || fail "the host did not see the guest join"
seat=$(sed -n 's/.*guest joined seats=\(....\).*/\1/p' "$work/host.err" | head -n 1)
case $seat in 1000) seat=1 ;; 0100) seat=2 ;; *) fail "the guest was given seats '$seat'" ;; esac

# --- the guest's person plays with the mouse: sweeps over the 5 x 7 board
# --- click every cell in turn; a click on a cell its seat may not choose, or
# --- in a turn that is not its seat's, does nothing. Then it gives up by its
# --- bar (a click that counts when its bar is lit), which ends a game of two.
# --- The window's client is the board (3-pixel frame, 40-pixel cells) beside
# --- the panel (its bars 29 pixels apart from 286 across, 188 down), under the
# --- menu bar. The host writes its log at its end and leaves a few seconds after.
menu=$(xwininfo -id "$win" | awk '/Height:/ {print $2 - 206}')
clicks=0 sweeps=0
while kill -0 "$hostpid" 2>/dev/null && [ $sweeps -lt 6 ]; do
    sweeps=$((sweeps + 1))
    for row in 1 2 3 4 5; do
        for column in 1 2 3 4 5 6 7; do
            xdotool mousemove --window "$win" $((3 + 40 * column - 20)) $((menu + 3 + 40 * row - 20)) click 1
            clicks=$((clicks + 1))
        done
    done
done
import -window root "$out/in-progress.png"
dialog > /dev/null && fail "a dialog came up mid-game"
tries=0
while kill -0 "$hostpid" 2>/dev/null && [ $tries -lt 100 ]; do
    tries=$((tries + 1))
    xdotool mousemove --window "$win" $((286 + 29 * (seat - 1) + 16)) $((menu + 188)) click 1
    sleep 0.3
done
wait_for 150 "! kill -0 $hostpid 2>/dev/null" || fail "the guest's give-up did not end the host's game"
wait "$hostpid"
status=$?
hostpid=
[ $status = 0 ] || fail "the host exited $status"
end=$(grep '^end scores=' "$work/host.log") || fail "the host's game did not end"
grep -q "^giveup seat=$seat\$" "$work/host.log" || fail "the host's log has no give-up of seat $seat"
moves=$(grep -c '^move ' "$work/host.log")
mine=$(grep -c "^move [0-9]* seat=$seat " "$work/host.log")
[ "$mine" -gt 0 ] || fail "the guest's person made no move"

# --- the end on the guest: its person gave up, so it is asked for no name
# --- even with the best score; the host has left after its game, and the guest says so.
wait_for 100 "dialog > /dev/null" || fail "the guest does not say that the host has left"
import -window root "$out/host-left.png"
[ "$(dialogs | wc -l)" = 1 ] || fail "the guest shows $(dialogs | wc -l) dialogs at the end"
xdotool windowfocus --sync "$(dialog)"
xdotool key Return
wait_for 50 "! dialog > /dev/null" || fail "the box saying the host has left did not close"
sleep 1
dialog > /dev/null && fail "a dialog came up after the host had left"
[ "$(cksum < "$table")" = "$before" ] || fail "the guest's table changed though its person gave up"
import -window root "$out/final.png"
echo "e2e-net-headless: passed: $moves moves, $mine by the window's person (seat $seat, then gave up), $end"
