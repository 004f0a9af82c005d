# What the end-to-end sessions (e2e_session.sh, e2e_help_session.sh,
# e2e_sound_session.sh) do alike with the real game: sourced, not run. The
# session sets $work (its scratch folder) and defines fail; $here is this folder.

# A fresh copy of the game folder in $work/game (the game writes its high
# scores beside itself) and an installed settings key in $work/config holding
# the value lines given.
#   e2e_install_game GAME_DIR LINE...
e2e_install_game() {
    rm -rf "$work/game" "$work/config"
    cp -r "$1" "$work/game"
    shift
    mkdir -p "$work/config/Zeltrimo"
    printf '%s\n' "$@" > "$work/config/Zeltrimo/Quorvane.conf"
}

# Starts the game in its folder with that settings key and the environment
# given, its output in LOG; $pid is the game.
#   e2e_launch LOG [NAME=VALUE...]
e2e_launch() {
    log=$1
    shift
    (cd "$work/game" && exec env XDG_CONFIG_HOME="$work/config" \
        LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0" "$@" ./quorvane > "$log" 2>&1) &
    pid=$!
}

# The main window once it shows, within SECONDS: $win.
e2e_main_window() {
    win=$(timeout "$1" xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) || fail "no main window"
    sleep 1
}

# Game menu, Quit: the program ends at once, with exit code 0. The keys go
# to the main window as typed keys, again if a first try found it without
# the focus.
e2e_quit() {
    for attempt in 1 2 3; do
        xdotool windowfocus "$win" 2>/dev/null || true
        xdotool key alt+g
        sleep 0.7
        xdotool key q
        for i in $(seq 1 20); do
            kill -0 "$pid" 2>/dev/null || break 2
            sleep 0.25
        done
    done
    kill -0 "$pid" 2>/dev/null && fail "the quit command did not end the program"
    wait "$pid" || fail "the program ended with status $?"
    pid=
}
