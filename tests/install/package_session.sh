#!/bin/sh
# The two starts of package_check.sh on the display in $DISPLAY.
#   sh package_session.sh LAUNCHER HOME GAME_LOG
set -u
launcher=$1 home=$2 log=$3
# Under the sanitizer build, the system libraries' lifetime allocations are
# not the game's leaks (the same list as the end-to-end run's).
suppressions=$(cd "$(dirname "$0")/../../scripts" && pwd)/lsan.supp
pid= watcher=
fail() { echo "package: $*" >&2; exit 1; }
trap 'kill $pid $watcher 2>/dev/null || true' EXIT
# Starts the launcher, with the NAME=VALUE settings given.
start() {
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" SDL_AUDIODRIVER=dummy \
        LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" "$@" "$launcher" >> "$log" 2>&1 &
    pid=$!
}
# Looks again every half second: a search that meets a window being destroyed
# (the language dialog's) gives up at once.
main_window() {
    tries=$(( $1 * 2 ))
    while [ "$tries" -gt 0 ]; do
        found=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Quorvane$' 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return; }
        tries=$(( tries - 1 ))
        sleep 0.5
    done
}
quit() {
    xdotool key --window "$1" alt+g
    sleep 0.5
    xdotool key q
    for i in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    wait "$pid" || fail "the game ended with status $?"
    pid=
}

# First start: the language dialog comes and holds the game until it is
# answered; Enter chooses the focused first button, English.
start
dialog=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
[ -n "$dialog" ] || fail "no window at the first start"
[ "$(xdotool getwindowname "$dialog")" != Quorvane ] || fail "the main window came before the language dialog"
sleep 1
[ -z "$(main_window 1)" ] || fail "the main window came while the language dialog was open"
[ -f "$home/.config/Zeltrimo/Quorvane.conf" ] || fail "the launcher did not create the settings file"
xdotool key --window "$dialog" Return
win=$(main_window 20)
[ -n "$win" ] || fail "no main window after choosing the language"
quit "$win"

# Second start: the language is known, so the main window comes unasked. It
# is started as a menu that asked for startup notification starts it (the
# entry says StartupNotify=true): the game's first window must end the
# notification with a message to the root window, or the desktop would show
# a busy pointer until its time-out. The watcher listens once it has seen a
# property change of our own on the root window.
events=$(dirname "$log")/root-events.log
xev -root -event property > "$events" 2>&1 &
watcher=$!
# At most 15 s: a machine busy with the rest of the suite can be slow to
# start the watcher.
tries=60
until xprop -root -f _QUORVANE_CHECK 8s -set _QUORVANE_CHECK listening && sleep 0.25 &&
    grep -q _QUORVANE_CHECK "$events"; do
    tries=$(( tries - 1 ))
    kill -0 "$watcher" 2>/dev/null || fail "the root window watcher ended: $(head -c 300 "$events")"
    [ "$tries" -gt 0 ] || fail "the root window watcher does not listen: $(head -c 300 "$events")"
done
start DESKTOP_STARTUP_ID=quorvane-check_TIME0
win=$(main_window 20)
[ -n "$win" ] || fail "no main window at the second start"
grep -q '(_NET_STARTUP_INFO_BEGIN)' "$events" || fail "the game did not end the startup notification"
quit "$win"
