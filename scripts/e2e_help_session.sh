#!/bin/sh
# The help viewer under openbox at twice the density on a screen that cannot
# hold its usual size: it must open wholly on the screen, the frame openbox
# gives it (a handle at the bottom) included. See e2e.sh.
#   sh scripts/e2e_help_session.sh GAME_DIR OUTPUT_DIR
set -e
game=$1 out=$2
tag=help-x2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
work=$(mktemp -d)
trap 'kill $pid $wmpid 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "e2e ($tag): $*" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -n 40 >&2
    exit 1
}

e2e_install_game "$game" '"Show splash"=hex:00' '"Language"=hex:01,00,00,00'
openbox > "$work/openbox.log" 2>&1 &
wmpid=$!
sleep 1
e2e_launch "$work/game.log" SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=2
e2e_main_window 20

xdotool windowfocus "$win" 2>/dev/null || true
xdotool key F1
help=$(timeout 20 xdotool search --sync --onlyvisible --name 'help$' | head -n 1) || fail "no help window"
sleep 2
import -window root "$out/$tag-help.png"
frame=$(xwininfo -tree -id "$help" | awk '/Parent window id/ {print $4}')
set -- $(xwininfo -id "$frame" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
set -- "$@" $(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(( $1 + $3 )) -le "$5" ] && [ $(( $2 + $4 )) -le "$6" ] ||
    fail "the help window's frame is $3x$4 at $1,$2: it must lie wholly on the $5x$6 screen"

e2e_quit
echo "e2e ($tag): passed"
