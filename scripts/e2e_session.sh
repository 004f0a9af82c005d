#!/bin/sh
# One end-to-end session on the display in $DISPLAY; see e2e.sh. With SCALE 2
# the game runs as on a screen of twice the density (QT_SCALE_FACTOR=2): every
# size and place below is in device pixels, twice the logical ones.
#   sh scripts/e2e_session.sh GAME_DIR OUTPUT_DIR none|openbox [SCALE]
set -e
game=$1 out=$2 wm=$3 s=${4:-1}
tag=$wm
[ "$s" = 1 ] || tag=$wm-x$s
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
work=$(mktemp -d)
trap 'kill $pid $wmpid 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "e2e ($tag): $*" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -n 40 >&2
    exit 1
}

# English, no splash, sounds on a dummy device.
e2e_install_game "$game" '"Show splash"=hex:00' '"Language"=hex:01,00,00,00'

wmpid=
if [ "$wm" = openbox ]; then
    openbox > "$work/openbox.log" 2>&1 &
    wmpid=$!
    sleep 1
fi

[ "$s" = 1 ] || export QT_SCALE_FACTOR=$s
e2e_launch "$work/game.log" SDL_AUDIODRIVER=dummy
e2e_main_window 20

# The default 5 x 7 board: the client area is the board (7 x 40 + 6) beside the
# 124-pixel panel; the window below the menu bar is the board's height (5 x 40 + 6).
geometry() { xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
size=$(geometry)
[ "${size%x*}" -eq $(( 410 * s )) ] || fail "window is $size, expected $(( 410 * s )) wide"
menu=$(( ${size#*x} - 206 * s ))
[ "$menu" -gt $(( 10 * s )) ] && [ "$menu" -lt $(( 40 * s )) ] || fail "window is $size: no room for the menu bar"

shot() { import -window root "$out/$tag-$1.png"; }
# The colour of a pixel of the window's client area as "r g b" (0..255).
pixel() {
    set -- $(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}') "$1" "$2"
    import -window root -crop "1x1+$(( $1 + $3 ))+$(( $2 + $4 ))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | awk '{printf "%d %d %d\n", $1, $2, $3}'
}
shot start

# Seat 1's first lumo sits in slot 1 of the top-right cell, (4, 4) of the cell.
slot_x=$(( (3 + 6 * 40 + 8) * s )) slot_y=$(( menu + (3 + 8) * s ))
before=$(pixel $slot_x $slot_y)
xdotool mousemove --window "$win" $(( (286 + 60) * s )) $(( menu + 30 * s )) click 1
sleep 2
shot game
after=$(pixel $slot_x $slot_y)
set -- $after
[ "$2" -gt "$1" ] && [ "$2" -gt "$3" ] && [ "$after" != "$before" ] ||
    fail "no green lumo at the start corner after Start (before: $before, after: $after)"

if [ "$s" = 2 ]; then
    # The lumo on screen is the 2x art, not the 1x one doubled: some 2 x 2 block
    # of its device pixels holds more than one colour.
    origin=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    set -- $origin
    blocks=$(import -window root -crop "18x18+$(( $1 + (3 + 6 * 40 + 4) * 2 ))+$(( $2 + menu + (3 + 4) * 2 ))" -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-F]*\).*/\1 \2 \3/p' |
        awk '{ b = int($1 / 2) "," int($2 / 2); if (b in c && c[b] != $3) d[b] = 1; c[b] = $3 }
             END { n = 0; for (b in d) n++; print n }')
    [ "$blocks" -gt 10 ] || fail "the lumo shows the 1x art doubled ($blocks blocks with detail)"
    # A dialog at 2x: Help, About the team, with its picture; a second window
    # shows, and Escape closes it.
    xdotool key --window "$win" alt+h
    sleep 0.5
    xdotool key Down Down Down Return
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --pid $pid --name '' | grep -v "^$win$" | head -n 1) ||
        fail "no about box"
    sleep 1
    shot dialog
    xdotool key Escape
    sleep 1
fi

# A few moves for the window shots below. The computer player takes a seat
# at random, so the person clicks beside both start corners in turn: in the
# computer's turn a click is not a move, and a cell the rules refuse leaves the
# person to choose again.
cell() {
    xdotool mousemove --window "$win" $(( (3 + ($1 - 1) * 40 + 20) * s )) $(( menu + (3 + ($2 - 1) * 40 + 20) * s )) click 1
    sleep 0.8
}
for move in "7 1" "1 5" "7 1" "1 5" "6 1" "2 5" "7 2" "1 4" "7 1" "1 5" "6 2" "2 4"; do
    cell $move
done
shot moves

if [ "$wm" = openbox ]; then
    # The window with its frame, as a player sees it: these shots are the
    # software centre's screenshots (scripts/screenshots.sh).
    window_shot() {
        frame=$(xwininfo -tree -id "$win" | awk '/Parent window id/ {print $4}')
        set -- "$1" $(xwininfo -id "$frame" |
            awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print w, h, x, y}')
        import -window root -crop "$2x$3+$4+$5" +repage "$out/$tag-window-$1.png"
    }
    window_shot game
    # The New game dialog over the board, then Escape leaves it unchanged.
    xdotool key --window "$win" alt+g
    sleep 0.5
    xdotool key n
    sleep 1.5
    window_shot new-game
    xdotool key Escape
    sleep 0.5

    # The frame offers neither maximize nor resize; openbox offers full screen
    # to every normal window, so the game must undo that itself.
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
    case "$actions" in
    *MAXIMIZE* | *RESIZE*) fail "the window manager may maximize or resize the frame: $actions" ;;
    esac
    place() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'; }
    at=$(place)
    wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz || true
    xdotool windowsize "$win" 900 700 || true
    sleep 1
    shot maximize
    [ "$(geometry)" = "$size" ] || fail "the frame changed size to $(geometry): it must stay $size"
    wmctrl -i -r "$win" -b add,fullscreen || true
    sleep 1
    shot fullscreen
    [ "$(geometry)" = "$size" ] && [ "$(place)" = "$at" ] ||
        fail "full screen moved the frame to $(place) at $(geometry): it must stay at $at, $size"
    case "$(xprop -id "$win" _NET_WM_STATE)" in
    *FULLSCREEN* | *MAXIMIZED*) fail "the frame stayed full screen or maximized" ;;
    esac
fi

# Menus by keyboard: Alt+G opens the Game menu, Right moves to the Help menu,
# Left back, Escape closes. The open menu is the game's one mapped pop-up.
open_menu_x() {
    for p in $(xwininfo -root -children | awk '/"quorvane": \("quorvane"/ {print $1}'); do
        xwininfo -id "$p" | awk '/Absolute upper-left X/ {x=$4} /Map State: IsViewable/ {v=1} END {if (v) print x}'
    done
}
xdotool key --window "$win" alt+g
sleep 0.5
game_x=$(open_menu_x)
xdotool key Right
sleep 0.5
help_x=$(open_menu_x)
shot menu-right
xdotool key Left
sleep 0.5
back_x=$(open_menu_x)
xdotool key Escape
sleep 0.5
[ -n "$game_x" ] && [ -n "$help_x" ] && [ "$help_x" -gt "$game_x" ] && [ "$back_x" = "$game_x" ] &&
    [ -z "$(open_menu_x)" ] ||
    fail "menu keys: Game menu at '$game_x', after Right at '$help_x', after Left at '$back_x', after Escape at '$(open_menu_x)'"

e2e_quit

if [ "$wm" = openbox ]; then
    # A message box (the launcher's error, shown by the game): openbox lists
    # minimize and full screen for every dialog, so the box itself refuses
    # both, and any maximize or resize is refused by its hints.
    (cd "$work/game" && exec env XDG_CONFIG_HOME="$work/config" ./quorvane --show-error "e2e: a message" \
        > "$work/game.log" 2>&1) &
    pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) || fail "no message box"
    sleep 1
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
    case "$actions" in
    *MAXIMIZE* | *RESIZE*) fail "the window manager may maximize or resize a message box: $actions" ;;
    esac
    size=$(geometry)
    at=$(place)
    wmctrl -i -r "$win" -b add,fullscreen || true
    sleep 1
    xdotool windowminimize "$win" || true
    sleep 1
    shot message-box
    [ "$(geometry)" = "$size" ] && [ "$(place)" = "$at" ] ||
        fail "the message box moved to $(place) at $(geometry): it must stay at $at, $size"
    xwininfo -id "$win" | grep -q 'Map State: IsViewable' || fail "the message box stayed minimized"
    case "$(xprop -id "$win" _NET_WM_STATE)" in
    *FULLSCREEN* | *HIDDEN*) fail "the message box stayed full screen or minimized" ;;
    esac
    # OK closes it, and the game did not start: exit status 1.
    xdotool windowfocus "$win" 2>/dev/null || true
    xdotool key Return
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" = 1 ] || fail "the message box ended with status $status, expected 1"
fi
echo "e2e ($tag): passed"
