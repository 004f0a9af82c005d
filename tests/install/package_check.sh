#!/bin/sh
# Builds the Debian package from the build, checks its control data and runs
# lintian on it, then unpacks it into a temporary root and starts the unpacked
# launcher under Xvfb twice, with a fresh home and no settings file: the first
# start asks for the language and makes the game folder and the settings file,
# the game keeps its high-score table there and never in the installed data,
# and the second start goes straight to the main window.
#   sh package_check.sh BUILD_DIR VERSION [sanitized]
# A sanitized build is not hardened (the sanitizers replace the fortified
# calls), so there lintian's notes are shown and do not fail the check.
set -eu
build=$(cd "$1" && pwd) version=$2 sanitized=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "package: $*" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -n 20 >&2
    exit 1
}

# Packed under the strictest umask: the package's modes must not depend on it.
( umask 077 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work/out"/quorvane_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), expected $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
for dependency in fonts-dejavu-core fonts-vlgothic 'libqt6widgets6 (>=' 'libsdl2-2.0-0 (>=' 'libasound2 (>=' 'libc6 (>='; do
    case $depends in *"$dependency"*) ;; *) fail "Depends lacks $dependency: $depends" ;; esac
done
[ -n "$(field Description)" ] || fail "no description"
dpkg-deb -c "$deb" 2>/dev/null | grep -q ' ./usr/share/doc/quorvane/copyright$' || fail "no copyright file"
odd=$(dpkg-deb -c "$deb" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/ || $2 != "root/root"')
[ -z "$odd" ] || fail "entries not 0755 or 0644 for root: $odd"

# Errors, warnings and notes fail the check (the notes include the missing
# hardening and the compilers' leftover sections); pedantic ones are shown.
lintian -I --pedantic --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 || true
sed 's/^/  lintian: /' "$work/lintian.log"
grep -q '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"
[ -z "$sanitized" ] && grep -q '^I: ' "$work/lintian.log" && fail "lintian reports notes"

root="$work/root"
dpkg-deb -x "$deb" "$root"
find "$root" > "$work/installed.before"
mkdir -p "$work/home of a player"
XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
folder="$work/home of a player/.local/share/Zeltrimo/Quorvane"
settings="$work/home of a player/.config/Zeltrimo/Quorvane.conf"

xvfb-run -a -s "-screen 0 1024x768x24" sh "$(dirname "$0")/package_session.sh" "$root/usr/games/quorvane" \
    "$work/home of a player" "$work/game.log" || fail "the installed game did not start as it should"

[ -d "$folder" ] || fail "no game folder $folder"
[ -f "$folder/data001.dau" ] || fail "no high-score table in the game folder"
[ "$(readlink "$folder/data001.mai")" = "$root/usr/share/quorvane/data001.mai" ] || fail "data001.mai is not linked"
grep -q '^"Language"=hex:01,00,00,00$' "$settings" || fail "the settings file does not hold English: $(cat "$settings")"
find "$root" > "$work/installed.after"
cmp -s "$work/installed.before" "$work/installed.after" ||
    fail "the game wrote into the installed tree: $(diff "$work/installed.before" "$work/installed.after" | grep '^>')"
echo "package: passed"
