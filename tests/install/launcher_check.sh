#!/bin/sh
# The launcher's cases, from an installation that was moved after installing
# (nothing may depend on the prefix). The game in that copy is replaced by a
# stand-in that records where and how it was started, so each case runs
# without a display; the real game only makes the settings file for it. The
# cases of folders that other users could change run as a scratch user, since
# root's own files pass every owner check.
#   sh launcher_check.sh BUILD_DIR
set -u
build=$1
# Not under /tmp: a sticky folder that everyone may write is one the launcher
# refuses above a game folder.
work=$(mktemp -d "$build/launcher-check.XXXXXX")
chmod 755 "$work"
player= safe=
trap 'rm -rf "$work" ${safe:+"$safe"}; [ -z "$player" ] || userdel "$player" 2>/dev/null' EXIT
failed=0
fail() { echo "launcher ($case): $*" >&2; failed=1; }

DESTDIR="$work/staging" cmake --install "$build" --prefix /opt/quorvane > "$work/install.log" ||
    { echo "launcher: cmake --install failed" >&2; exit 1; }
mv "$work/staging/opt/quorvane" "$work/moved prefix"
prefix="$work/moved prefix"
data="$prefix/share/quorvane"
mv "$prefix/libexec/quorvane/quorvane" "$prefix/libexec/quorvane/quorvane.real"
cat > "$prefix/libexec/quorvane/quorvane" <<'STAND_IN'
#!/bin/sh
[ "$*" != --install-settings-key ] || exec "$0.real" "$@"
{ pwd; for a in "$@"; do echo "arg:$a"; done; } > "$STAND_IN_REPORT"
exit 7
STAND_IN
chmod 755 "$prefix/libexec/quorvane/quorvane"

# Runs the launcher through a symlink on a PATH, as a desktop would find it,
# in a fresh home (with a space in its name) and the given environment.
mkdir -p "$work/path"
ln -s "$prefix/games/quorvane" "$work/path/quorvane"
# With as= set to a runuser command, the home and the launch are that user's.
as=
fresh_home() {
    home="$work/$case/home of player"
    rm -rf "$work/$case"
    mkdir -p "$home"
    [ -z "$as" ] || chown -R "$player" "$work/$case"
}
launch() {
    ( cd "$work/$case" && $as env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" STAND_IN_REPORT="$work/$case/report" \
        PATH="$work/path:/usr/bin:/bin" "$@" quorvane "first arg" second > "$work/$case/out" 2> "$work/$case/err" )
    status=$?
}
# The game ran in the folder with its arguments, the links point at the
# installed files and the settings file exists.
expect_started() {
    folder=$1 config=$2
    [ "$status" -eq 7 ] || fail "exit status $status, not the game's 7; stderr: $(cat "$work/$case/err")"
    [ "$(cat "$work/$case/report" 2>/dev/null)" = "$folder
arg:first arg
arg:second" ] || fail "the game did not run in $folder with its arguments: $(cat "$work/$case/report" 2>/dev/null)"
    for name in data001.mai data002.mai data003.mai Help; do
        [ "$(readlink "$folder/$name")" = "$data/$name" ] || fail "$name links to '$(readlink "$folder/$name")'"
    done
    [ -f "$config/Zeltrimo/Quorvane.conf" ] || fail "no settings file at $config/Zeltrimo/Quorvane.conf"
}
# The launcher gave up: exit status 1, one message naming the cause, the
# same text handed to the game's message box (stderr is no terminal here),
# and the home exactly as it was.
expect_refused() {
    message=$1 before=$2
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    grep -q "^quorvane: .*$message" "$work/$case/err" || fail "stderr says '$(cat "$work/$case/err")', not '$message'"
    [ "$(wc -l < "$work/$case/err")" -eq 1 ] || fail "more than one line on stderr: $(cat "$work/$case/err")"
    [ "$(cat "$work/$case/report" 2>/dev/null)" = "$work/$case
arg:--show-error
arg:$(sed 's/^quorvane: //' "$work/$case/err")" ] ||
        fail "the game was not asked to show the message, but: $(cat "$work/$case/report" 2>/dev/null)"
    [ "$(listing)" = "$before" ] || fail "the home was changed"
}
listing() { (cd "$work/$case" && find . ! -name err ! -name out ! -name report | sort); }

case=unset-xdg; fresh_home
launch
expect_started "$home/.local/share/Zeltrimo/Quorvane" "$home/.config"
[ ! -s "$home/.config/Zeltrimo/Quorvane.conf" ] || fail "the new settings file is not empty"

# A relative XDG_DATA_HOME or XDG_CONFIG_HOME is ignored, as the XDG rules say.
case=relative-xdg; fresh_home
launch XDG_DATA_HOME=data XDG_CONFIG_HOME=config
expect_started "$home/.local/share/Zeltrimo/Quorvane" "$home/.config"
[ ! -e "$work/$case/data" ] && [ ! -e "$work/$case/config" ] || fail "a relative folder was created"

case=absolute-xdg; fresh_home
launch XDG_DATA_HOME="$work/$case/my data" XDG_CONFIG_HOME="$work/$case/my config"
expect_started "$work/$case/my data/Zeltrimo/Quorvane" "$work/$case/my config"
[ ! -e "$home/.local" ] && [ ! -e "$home/.config" ] || fail "the defaults were used beside XDG_*_HOME"

# A second start refreshes stale links and files in the links' places and
# keeps the user's settings and high scores.
case=refresh; fresh_home
folder="$home/.local/share/Zeltrimo/Quorvane"
mkdir -p "$folder" "$home/.config/Zeltrimo"
ln -s /nowhere/data001.mai "$folder/data001.mai"
echo stale > "$folder/data002.mai"
ln -s /nowhere/Help "$folder/Help"
echo scores > "$folder/data001.dau"
echo '"Language"=hex:02,00,00,00' > "$home/.config/Zeltrimo/Quorvane.conf"
launch
expect_started "$folder" "$home/.config"
[ "$(cat "$folder/data001.dau")" = scores ] || fail "the high-score table was touched"
[ "$(cat "$home/.config/Zeltrimo/Quorvane.conf")" = '"Language"=hex:02,00,00,00' ] || fail "the settings were touched"

# Starts at once (a double click) each find the links in place, never each
# other's half-made one in the way; no temporary link is left behind.
case=at-once; fresh_home
folder="$home/.local/share/Zeltrimo/Quorvane"
launch
for round in 1 2 3 4 5; do
    for i in 1 2 3 4 5 6 7 8; do
        ( cd "$work/$case" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
            STAND_IN_REPORT="$work/$case/report.$i" PATH="$work/path:/usr/bin:/bin" quorvane \
            > /dev/null 2> "$work/$case/err.$i"; echo $? > "$work/$case/status.$i" ) &
    done
    wait
    for i in 1 2 3 4 5 6 7 8; do
        [ "$(cat "$work/$case/status.$i")" = 7 ] || fail "round $round, start $i: $(cat "$work/$case/err.$i")"
    done
done
status=7; : > "$work/$case/err"
printf '%s\narg:first arg\narg:second\n' "$folder" > "$work/$case/report"
expect_started "$folder" "$home/.config"
[ -z "$(find "$folder" -name '.*.*')" ] || fail "temporary links left: $(find "$folder" -name '.*.*')"

# The bad cases.
case=through-a-file; fresh_home
echo not a folder > "$work/$case/plain file"
before=$(listing)
launch XDG_DATA_HOME="$work/$case/plain file/data"
expect_refused "cannot create the game folder $work/$case/plain file/data/Zeltrimo/Quorvane: Not a directory" "$before"

case=folder-is-a-file; fresh_home
mkdir -p "$home/.local/share/Zeltrimo"
echo not a folder > "$home/.local/share/Zeltrimo/Quorvane"
before=$(listing)
launch
expect_refused "cannot create the game folder .*: File exists" "$before"

case=folder-in-a-links-place; fresh_home
mkdir -p "$home/.local/share/Zeltrimo/Quorvane/Help"
echo mine > "$home/.local/share/Zeltrimo/Quorvane/Help/notes"
before=$(listing)
launch
expect_refused "Help is a folder; move it away" "$before"

case=no-home; fresh_home
before=$(listing)
launch HOME=
expect_refused "HOME is not set" "$before"

# The game folder and its links, made before the settings file failed, are
# taken back too.
case=settings-folder-is-a-file; fresh_home
echo not a folder > "$home/.config"
before=$(listing)
launch
expect_refused "cannot create the settings file .*: \(Not a directory\|File exists\)$" "$before"

case=settings-file-is-a-folder; fresh_home
mkdir -p "$home/.config/Zeltrimo/Quorvane.conf"
before=$(listing)
launch
expect_refused "the settings file $home/.config/Zeltrimo/Quorvane.conf is a folder" "$before"

# A link to nowhere in the settings file's place: the file it names is not
# made (another user's link could name any file of the player's).
case=settings-link-to-nothing; fresh_home
mkdir -p "$home/.config/Zeltrimo"
ln -s "$home/victim" "$home/.config/Zeltrimo/Quorvane.conf"
before=$(listing)
launch
expect_refused "the settings file .* is a link to nothing" "$before"

# A path too long to be opened whole is refused before any of it is made.
case=data-home-too-long; fresh_home
long="$work/$case/data"
while [ "${#long}" -le 4200 ]; do
    long="$long/$(printf 'd%.0s' $(seq 1 200))"
done
before=$(listing)
launch XDG_DATA_HOME="$long"
expect_refused "cannot create the folder $long/Zeltrimo/Quorvane: File name too long" "$before"

case=incomplete-installation; fresh_home
mv "$data/data001.mai" "$work/data001.mai.aside"
before=$(listing)
launch
expect_refused "the game's data is missing" "$before"
mv "$work/data001.mai.aside" "$data/data001.mai"

# From a terminal the message is read there: no message box.
case=from-a-terminal; fresh_home
before=$(listing)
( cd "$work/$case" && HOME= STAND_IN_REPORT="$work/$case/report" PATH="$work/path:/usr/bin:/bin" \
    script -qec quorvane /dev/null > "$work/$case/out" 2>&1 )
grep -q "quorvane: HOME is not set" "$work/$case/out" || fail "the terminal shows '$(cat "$work/$case/out")'"
[ ! -e "$work/$case/report" ] || fail "the game was started: $(cat "$work/$case/report")"

# --help and --version are the game's to answer, before anything is made.
for option in --help --version; do
    case=answers$option; fresh_home
    before=$(listing)
    ( cd "$work/$case" && HOME="$home" STAND_IN_REPORT="$work/$case/report" PATH="$work/path:/usr/bin:/bin" \
        quorvane --seed "$option" > "$work/$case/out" 2> "$work/$case/err" )
    status=$?
    [ "$status" -eq 7 ] && [ "$(cat "$work/$case/report" 2>/dev/null)" = "$work/$case
arg:$option" ] || fail "the game was not asked for $option alone: status $status, $(cat "$work/$case/report" 2>/dev/null)"
    [ "$(listing)" = "$before" ] || fail "the home was changed"
done

# Folders that another user could change, as an ordinary player sees them.
if [ "$(id -u)" -ne 0 ] || ! command -v useradd > /dev/null || ! command -v runuser > /dev/null; then
    echo "launcher: the cases of other users' folders need root, useradd and runuser; skipped"
else
    player="qvlaunch$$"
    for try in 1 2 3 4 5; do
        useradd -M -s /bin/sh "$player" 2> /dev/null && break
        sleep 1   # another program may hold the user database's lock
    done
    id "$player" > /dev/null 2>&1 || { echo "launcher: cannot make the scratch user $player" >&2; exit 1; }
    as="runuser -u $player --"
    as_player() { runuser -u "$player" -- "$@"; }

    case=player-own-folders; fresh_home
    launch
    expect_started "$home/.local/share/Zeltrimo/Quorvane" "$home/.config"

    # The attack: a group may write ~/.local/share, so a member plants a link
    # where the table goes. The launcher refuses before the game can follow it.
    case=shared-data-folder; fresh_home
    as_player mkdir -p "$home/.local/share/Zeltrimo/Quorvane"
    chmod 775 "$home/.local/share"
    as_player sh -c 'echo mine > "$1/.profile"' sh "$home"
    ln -s "$home/.profile" "$home/.local/share/Zeltrimo/Quorvane/data001.dau"
    before=$(listing)
    launch
    expect_refused "will not keep the game's files in .*: the folder $home/.local/share is not safe, other users may write in it" "$before"

    case=folder-of-another-user; fresh_home
    as_player mkdir -p "$home/.local/share/Zeltrimo"
    chown 65534 "$home/.local/share/Zeltrimo"
    before=$(listing)
    launch
    expect_refused "the folder $home/.local/share/Zeltrimo is not safe, it belongs to another user" "$before"

    # A shared sticky folder, as /tmp is: everyone may write it, and it is root's.
    case=shared-sticky-data-home; fresh_home
    mkdir -m 1777 "$work/$case/shared"
    before=$(listing)
    launch XDG_DATA_HOME="$work/$case/shared"
    expect_refused "the folder $work/$case/shared is not safe, other users may write in it" "$before"

    # The player's own sticky folder: others cannot move what is not theirs.
    # Outside the home every folder up to the root is looked at, so it stands
    # in a folder of root's that nobody else may write: the build folder may
    # lie under /tmp, which the launcher rightly refuses.
    case=own-sticky-data-home; fresh_home
    safe=$(mktemp -d /run/quorvane-launcher-check.XXXXXX)
    chmod 755 "$safe"
    mkdir -m 1777 "$safe/mine"
    chown "$player" "$safe/mine"
    launch XDG_DATA_HOME="$safe/mine"
    expect_started "$safe/mine/Zeltrimo/Quorvane" "$home/.config"

    case=shared-config-folder; fresh_home
    as_player mkdir -p "$home/.config"
    chmod 777 "$home/.config"
    before=$(listing)
    launch
    expect_refused "will not keep the game's files in $home/.config/Zeltrimo: the folder $home/.config is not safe" "$before"
    as=
fi

[ "$failed" -eq 0 ] && echo "launcher: passed"
exit "$failed"
