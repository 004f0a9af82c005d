#!/bin/sh
# One end-to-end network session on the display in $DISPLAY; see e2e_net.sh.
# Two game windows, each in a network namespace of its own (two machines on a
# switch, each with its own Avahi daemon), each started through the installed
# launcher by a player of its own: the host hosts a 2-seat game from its
# dialog, the guest is started with the invitation link as the desktop would
# start it, the host plays its seat with the mouse and the guest with its
# keys; midway the guest's program is killed (its seat waits, striped) and
# started again with the link, and the game goes on; at the end the host's
# seat gives up by its bar. The host's Start button begins a second game with
# the same seats, where the guest's seat gives up by its bar. After each game
# both boards are the same region by region, and each machine has recorded its
# own winner, and only that, in its own table.
#   sh scripts/e2e_net_session.sh PREFIX OUTPUT_DIR none|openbox [LANGUAGE]
# PREFIX is an installation of the game (cmake --install). Namespaces are
# named after $E2E_NETNS_PREFIX (qve by default) and this script's pid.
set -u
prefix=$1 out=$2 wm=$3 lang=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/netns_lib.sh"
. "$here/netns_avahi.sh"
tag=net-$wm
[ "$lang" = 1 ] || tag=$tag-lang$lang
work=$(mktemp -d)
P=${E2E_NETNS_PREFIX:-qve}$$ namespaces=
hostpid= guestpid= wmpid=

cleanup() {
    for p in $guestpid $hostpid $wmpid; do
        kill "$p" 2>/dev/null
    done
    for pidfile in "$work"/*/avahi/*.pid; do
        [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    done
    for n in $namespaces; do
        ip netns del "$n" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
fail() {
    echo "e2e ($tag): $*" >&2
    for side in host guest; do
        [ -s "$work/$side.log" ] && sed "s/^/  $side: /" "$work/$side.log" | grep -v QStandardPaths | tail -n 20 >&2
    done
    exit 1
}
shot() { import -window root "$out/$tag-$1.png"; }

# Two machines on a switch: the host is 10.77.0.1, the guest 10.77.0.2. The X
# display is reached through its socket file, which every namespace sees.
bridge_setup host guest
hostns=${P}host guestns=${P}guest

# Each machine its player, whose home gets the game folder (and so the high
# scores) from the launcher, and whose settings say: no splash, and no magnet
# mouse, since the two windows share one pointer here.
for side in host guest; do
    mkdir -p "$work/$side/home/.config/Zeltrimo"
    printf '%s\n' '"Show splash"=hex:00' '"Magnet mouse"=hex:00' "\"Language\"=hex:0$lang,00,00,00" \
        > "$work/$side/home/.config/Zeltrimo/Quorvane.conf"
done
table() { echo "$work/$1/home/.local/share/Zeltrimo/Quorvane/data001.dau"; }
netns_avahi "$hostns" "$work/host/avahi" eth0 quorvane-host || fail "the host's Avahi daemon did not start"
netns_avahi "$guestns" "$work/guest/avahi" eth0 quorvane-guest || fail "the guest's Avahi daemon did not start"

if [ "$wm" = openbox ]; then
    openbox > "$work/openbox.log" 2>&1 &
    wmpid=$!
    sleep 1
fi

# The launcher execs the game, so the pid started is the game's.
start_game() {   # side namespace [link]
    side=$1 where=$2
    shift 2
    (cd "$work/$side/home" && exec ip netns exec "$where" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
        HOME="$work/$side/home" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/$side/avahi/bus" SDL_AUDIODRIVER=dummy \
        LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0" "$prefix/games/quorvane" "$@" \
        >> "$work/$side.log" 2>&1) &
}
# The windows of a game program shown on the display.
windows_of() { xdotool search --all --onlyvisible --pid "$1" --name '.*' 2>/dev/null; }
main_window() {   # pid
    for i in $(seq 1 40); do
        for w in $(windows_of "$1"); do
            case $(xdotool getwindowname "$w") in Quorvane*) echo "$w"; return 0 ;; esac
        done
        sleep 0.25
    done
    return 1
}
# The dialog the program runs: its shown window that is not the main one (a
# dialog has no title of its own; the toolkit names it after the program).
open_dialog() {   # pid main-window
    for w in $(windows_of "$1"); do
        [ "$w" != "$2" ] && [ "$(xdotool getwindowname "$w")" = quorvane ] && { echo "$w"; return 0; }
    done
    return 1
}
dialog_of() {   # pid main-window: the dialog, once it shows (bounded)
    for i in $(seq 1 40); do
        open_dialog "$1" "$2" && return 0
        sleep 0.25
    done
    return 1
}
no_dialog() {   # pid main-window: true once the dialog has gone (bounded)
    for i in $(seq 1 60); do
        open_dialog "$1" "$2" > /dev/null || return 0
        sleep 0.25
    done
    return 1
}
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
# The 5 x 7 board: the client is the board (7 x 40 + 6) beside the 124-pixel
# panel, under the menu bar.
menu_of() { xwininfo -id "$1" | awk '/Height:/ {print $2 - 206}'; }
# The grey level of a client pixel of window $1 at ($2, $3).
grey() {
    set -- $(origin "$1") "$2" "$3" "$(menu_of "$1")"
    import -window root -crop "1x1+$(( $1 + $3 ))+$(( $2 + $5 + $4 ))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | awk '{printf "%d\n", ($1 * 11 + $2 * 16 + $3 * 5) / 32}'
}
# The bars of seats 1 and 2 sit under the gauges, 40 x 5 - 15 down the panel
# (which starts 286 pixels in); the lit one is the seat to move.
bar_grey() { grey "$1" $(( 286 + 29 * ($2 - 1) + 16 )) $(( 5 * 40 - 12 )); }
to_move() {   # window: 1 or 2, the seat whose bar is lit; 0 when neither is
    a=$(bar_grey "$1" 1) b=$(bar_grey "$1" 2)
    if [ "$a" -gt $(( b + 30 )) ]; then echo 1; elif [ "$b" -gt $(( a + 30 )) ]; then echo 2; else echo 0; fi
}
# The board and the panel of a window as an image, for comparing two windows.
board_shot() {   # window file
    set -- "$1" "$2" $(origin "$1") "$(menu_of "$1")"
    import -window root -crop "410x206+$3+$(( $4 + $5 ))" +repage "$2"
}
# The two boards compared region by region: the panel (the gauges hold every
# seat's score) and each cell. During a game each window shows its own
# person's cursor on a cell of its own, so up to cursors cells may differ.
differing_regions() {   # window window
    board_shot "$1" "$work/a.png"
    board_shot "$2" "$work/b.png"
    n=0
    regions="124x206+286+0"
    for r in 0 1 2 3 4; do
        for c in 0 1 2 3 4 5 6; do
            regions="$regions 40x40+$(( 3 + 40 * c ))+$(( 3 + 40 * r ))"
        done
    done
    for region in $regions; do
        [ "$(compare -metric AE -crop "$region" "$work/a.png" "$work/b.png" null: 2>&1)" = 0 ] || {
            [ "$region" = "124x206+286+0" ] && n=$(( n + 100 ))
            n=$(( n + 1 ))
        }
    done
    echo $n
}
same_board() {   # window window cursors: the guest may be a move behind for a moment
    for i in $(seq 1 10); do
        [ "$(differing_regions "$1" "$2")" -le "$3" ] && return 0
        sleep 0.5
    done
    echo "$(differing_regions "$1" "$2") regions differ"
    return 1
}
# The keyboard to that window: through the window manager when there is one.
focus() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null
    sleep 0.3
}
# Keys typed into that window.
keys() {
    w=$1
    shift
    focus "$w"
    xdotool key "$@"
}
click() {   # window x y (client pixels)
    xdotool mousemove --window "$1" "$2" $(( $3 + $(menu_of "$1") )) click 1
}
cell() { click "$1" $(( 3 + ($2 - 1) * 40 + 20 )) $(( 3 + ($3 - 1) * 40 + 20 )); }

# --- the host opens a game from its dialog ---
start_game host "$hostns"
hostpid=$!
hostwin=$(main_window $hostpid) || fail "no host window"
# The two windows side by side, the host's dialogs under its window.
xdotool windowmove "$hostwin" 20 20
sleep 1
xdotool mousemove --window "$hostwin" 25 10 click 1   # the Game menu
sleep 0.7
case $lang in 2) xdotool key h ;; *) xdotool key w ;; esac
hostdialog=$(dialog_of $hostpid "$hostwin") || fail "no host dialog"
xdotool windowmove "$hostdialog" 20 290
sleep 1
keys "$hostdialog" Return   # Open the game: one person here, one elsewhere
sleep 1.5
shot host-dialog
keys "$hostdialog" space    # the focus is on Copy
sleep 0.5
link=$(xclip -o -selection clipboard 2>/dev/null)
printf '%s\n' "$link" | grep -Eq '^quorvane://10\.77\.0\.1:41250/[0-9a-f]{32}$' ||
    fail "the clipboard holds '$link', not the host's link"

# --- the guest is started with the link and joins ---
start_game guest "$guestns" "$link"
guestpid=$!
guestwin=$(main_window $guestpid) || fail "no guest window"
xdotool windowmove "$guestwin" 850 20
guestdialog=$(dialog_of $guestpid "$guestwin") || fail "the link did not open the join dialog"
xdotool windowmove "$guestdialog" 850 290
sleep 1
shot join-dialog
# The host's game is listed, found through the daemons: choosing it (Down in
# the list after the link field) puts its address in the link field, and the
# secret, read from the host's dialog, is typed after it. The field is read
# back through the clipboard.
found=
for i in $(seq 1 10); do
    xdotool mousemove --window "$guestdialog" 187 58 click 1
    sleep 0.3
    xdotool key Tab Down
    sleep 0.5
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    found=$(xclip -o -selection clipboard 2>/dev/null)
    [ "$found" = "${link%/*}/" ] && break
    sleep 1
done
[ "$found" = "${link%/*}/" ] || fail "the join dialog did not list the host's game (the link field holds '$found')"
shot join-dialog-found
xdotool key End
xdotool type --delay 20 "${link##*/}"
keys "$guestdialog" Return   # Join: the link is whole again, and the focus in it
no_dialog $guestpid "$guestwin" || { shot join-failed; fail "the join dialog did not close: the host did not take the guest"; }
sleep 1
shot host-dialog-joined
keys "$hostdialog" Return    # Start, which has the focus once every seat is taken
no_dialog $hostpid "$hostwin" || fail "Start did not close the host dialog"
sleep 2
# A new board centres each window again: side by side once more.
apart() {
    xdotool windowmove "$hostwin" 20 20
    xdotool windowmove "$guestwin" 850 20
    sleep 1
}
apart
shot started

# --- play: the host by mouse, the guest by keys ---
# Which seat each machine plays is drawn by the host; a window that is not to
# move ignores what it is given, so each turn both are tried in order.
hostseat= moves=0
corner_cells() { if [ "$1" = 1 ]; then echo "7,1 6,1 7,2 6,2 5,1 7,3 5,2"; else echo "1,5 2,5 1,4 2,4 3,5 1,3 3,4"; fi; }
guest_keys() { if [ "$1" = 1 ]; then echo "s q s x s q s"; else echo "s d s z s d s"; fi; }
passed() {   # seat: true once the turn has left it (bounded)
    for i in 1 2 3 4 5 6; do
        [ "$(to_move "$hostwin")" != "$1" ] && return 0
        sleep 0.25
    done
    return 1
}
host_move() {
    for c in $(corner_cells "$1"); do
        cell "$hostwin" "${c%,*}" "${c#*,}"
        passed "$1" && return 0
    done
    return 1
}
guest_move() {
    xdotool mousemove --window "$guestwin" 300 $(( $(menu_of "$guestwin") + 100 ))   # the pointer off the board
    focus "$guestwin"
    for k in $(guest_keys "$1"); do
        xdotool key "$k"
        [ "$k" = s ] && passed "$1" && return 0
    done
    return 1
}
# Plays on until seat is to move, as the host's window shows it (bounded).
until_to_move() {   # seat
    for i in $(seq 1 20); do
        s=$(to_move "$hostwin")
        [ "$s" = "$1" ] && return 0
        [ "$s" = "$hostseat" ] && host_move "$s"
        [ "$s" = "$guestseat" ] && guest_move "$s"
        sleep 0.3
    done
    [ "$(to_move "$hostwin")" = "$1" ]
}
play() {   # number of moves
    goal=$(( moves + $1 ))
    turns=0
    while [ $moves -lt $goal ] && [ $turns -lt $(( $1 * 3 )) ]; do
        turns=$(( turns + 1 ))
        seat=$(to_move "$hostwin")
        [ "$seat" = 0 ] && { sleep 0.5; continue; }
        if [ "$seat" = "$hostseat" ]; then
            host_move "$seat" && moves=$(( moves + 1 ))
        elif [ -n "$hostseat" ]; then
            guest_move "$seat" && moves=$(( moves + 1 ))
        elif host_move "$seat"; then
            hostseat=$seat moves=$(( moves + 1 ))
        elif guest_move "$seat"; then
            hostseat=$(( 3 - seat )) moves=$(( moves + 1 ))
        fi
    done
    [ $moves -ge $goal ] || fail "only $moves moves were played"
}
play 6
sleep 1
same_board "$hostwin" "$guestwin" 2 || { shot mid-game; fail "the boards differ after 6 moves"; }
shot in-progress

# --- the guest's program dies; its seat waits; it comes back with the link ---
guestseat=$(( 3 - hostseat ))
kill -9 $guestpid
wait $guestpid 2>/dev/null
guestpid=
waiting=0
for i in $(seq 1 60); do
    # The waiting look: pale blue stripes, brighter than the dim bar.
    g=$(bar_grey "$hostwin" "$guestseat")
    [ "$g" -gt 150 ] && { waiting=1; break; }
    sleep 0.5
done
shot guest-dropped
[ $waiting = 1 ] || fail "the host's panel does not show seat $guestseat waiting"
start_game guest "$guestns" "$link"
guestpid=$!
guestwin=$(main_window $guestpid) || fail "no guest window after the restart"
xdotool windowmove "$guestwin" 850 20
guestdialog=$(dialog_of $guestpid "$guestwin") || fail "the link did not open the join dialog again"
sleep 1
keys "$guestdialog" Return
no_dialog $guestpid "$guestwin" || fail "the guest could not join again"
sleep 2
apart
same_board "$hostwin" "$guestwin" 2 || { shot resumed; fail "the guest did not resume the host's game"; }
shot resumed

# --- more moves, then the host's seat gives up by its bar: the guest wins ---
play 6
until_to_move "$hostseat" || fail "the host's seat never came to move"
click "$hostwin" $(( 286 + 29 * (hostseat - 1) + 16 )) $(( 5 * 40 - 12 ))
# The winner's machine asks its person for a name, then shows its table.
winners=$(dialog_of $guestpid "$guestwin") || fail "the guest's winner was not asked for a name"
sleep 1
shot winner
focus "$winners"
xdotool type --delay 50 Vainqueur
xdotool key Return
sleep 1.5
scores=$(dialog_of $guestpid "$guestwin") || fail "the guest's high scores did not show"
shot high-scores
keys "$scores" Escape
no_dialog $guestpid "$guestwin" || fail "the guest's high scores stayed open"
sleep 1
same_board "$hostwin" "$guestwin" 0 || { shot final; fail "the final boards differ"; }
board_shot "$hostwin" "$out/$tag-final-host.png"
board_shot "$guestwin" "$out/$tag-final-guest.png"
grep -q Vainqueur "$(table guest)" || fail "the guest's table does not hold its winner"
grep -q Vainqueur "$(table host)" && fail "the host recorded the guest's person"
open_dialog $hostpid "$hostwin" > /dev/null && fail "the host asked for a name though its person lost"

# --- a second game from the host's Start button, with the same seats; the
# --- guest's seat gives up by its bar: the host wins
click "$hostwin" 346 30
sleep 2
apart
same_board "$hostwin" "$guestwin" 2 || { shot second-start; fail "the guest did not get the host's second game"; }
shot second-game
play 2
until_to_move "$guestseat" || fail "the guest's seat never came to move in the second game"
# A click counts for the turn its window showed: the guest's bar lit there.
for i in $(seq 1 20); do
    [ "$(to_move "$guestwin")" = "$guestseat" ] && break
    sleep 0.25
done
click "$guestwin" $(( 286 + 29 * (guestseat - 1) + 16 )) $(( 5 * 40 - 12 ))
winners=$(dialog_of $hostpid "$hostwin") || { shot second-no-winner; fail "the host's winner was not asked for a name"; }
sleep 1
shot second-winner
focus "$winners"
xdotool type --delay 50 Hote
xdotool key Return
sleep 1.5
scores=$(dialog_of $hostpid "$hostwin") || fail "the host's high scores did not show"
keys "$scores" Escape
no_dialog $hostpid "$hostwin" || fail "the host's high scores stayed open"
open_dialog $guestpid "$guestwin" > /dev/null && fail "the guest asked for a name though its person lost"
sleep 1
same_board "$hostwin" "$guestwin" 0 || { shot second-final; fail "the second game's final boards differ"; }
grep -q Hote "$(table host)" || fail "the host's table does not hold its winner"
grep -q Hote "$(table guest)" && fail "the guest recorded the host's person"
grep -q Vainqueur "$(table guest)" || fail "the guest's table lost its winner of the first game"
kill $guestpid $hostpid 2>/dev/null
echo "e2e ($tag): passed"
