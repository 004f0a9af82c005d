#!/bin/sh
# Installs the build into a temporary root and checks the tree: the commands,
# the game and its data where the launcher looks for them, the icon at every
# size, valid desktop and software-centre files, manual pages, and one version
# in the metainfo and the About texts.
#   sh install_tree_check.sh BUILD_DIR VERSION
set -eu
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install tree: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log" || fail "cmake --install failed"
usr="$work/root/usr"
id=io.github.zeltrimo.Quorvane

for file in games/quorvane games/quorvane-selfplay libexec/quorvane/quorvane; do
    [ -f "$usr/$file" ] && [ -x "$usr/$file" ] || fail "$file is missing or not executable"
done
for file in share/quorvane/data001.mai share/quorvane/data002.mai share/quorvane/data003.mai \
    "share/quorvane/Help/Quorvane help.hlp" "share/quorvane/Help/Aide sur Quorvane.hlp" \
    "share/quorvane/Help/Quorvane no nihongoban help.hlp" share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/man/man6/quorvane.6.gz share/man/man6/quorvane-selfplay.6.gz \
    share/doc/quorvane/copyright share/doc/quorvane/changelog.gz; do
    [ -f "$usr/$file" ] || fail "$file is missing"
done
# Only the named help files go in: the folder's README and build file stay behind.
[ "$(ls "$usr/share/quorvane/Help" | wc -l)" -eq 3 ] || fail "Help/ holds more than the three help files"
head -n 1 "$usr/games/quorvane" | grep -qx '#!/bin/sh' || fail "the launcher is not a POSIX shell script"
grep -q "$work\|/usr/local\|$build" "$usr/games/quorvane" && fail "the launcher names a folder of this build or prefix"

# Each size is its own picture of exactly that size, with transparency.
for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ -f "$icon" ] || fail "no icon at $size pixels"
    file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "the $size-pixel icon is $(file -b "$icon")"
    # Drawn whole and centred: clear corners, and what is more than faintly
    # drawn keeps a pixel from every edge, its centre near the image's.
    corners=$(convert "$icon" -format '%[fx:max(max(p{0,0}.a,p{w-1,0}.a),max(p{0,h-1}.a,p{w-1,h-1}.a))]' info:)
    [ "$corners" = 0 ] || fail "the $size-pixel icon has opaque corners (alpha up to $corners)"
    box=$(convert "$icon" -alpha extract -threshold 10% -format '%@' info:)
    echo "$box" | awk -F '[x+]' -v size="$size" '{
        w = $1; h = $2; x = $3; y = $4
        tolerance = size * 0.03 < 1 ? 1 : size * 0.03
        dx = x + w / 2 - size / 2; dy = y + h / 2 - size / 2
        exit !(x >= 1 && y >= 1 && x + w <= size - 1 && y + h <= size - 1 &&
               dx * dx <= tolerance * tolerance && dy * dy <= tolerance * tolerance)
    }' || fail "the $size-pixel icon is not drawn whole and centred: its drawing is ${box} of ${size}x$size"
done

# --help and --version answer without a display, as GNU programs do, and
# the game without a display says so in one line.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/no home" "$@"; }
for command in quorvane quorvane-selfplay; do
    out=$(nodisplay "$usr/games/$command" --help 2>&1) || fail "$command --help failed: $out"
    echo "$out" | grep -qi "^usage: $command" || fail "$command --help prints no usage: $out"
    echo "$out" | grep -q -- "--version" || fail "$command --help does not list --version"
    out=$(nodisplay "$usr/games/$command" --version 2>&1) || fail "$command --version failed: $out"
    [ "$(echo "$out" | head -n 1)" = "$command (Quorvane) $version" ] || fail "$command --version says: $out"
    echo "$out" | grep -q "GPL version 3 or later" || fail "$command --version names no licence"
done
[ ! -e "$work/no home" ] || fail "--help or --version made the game folder"
out=$(nodisplay "$usr/libexec/quorvane/quorvane" 2>&1) && fail "the game started without a display"
[ "$out" = "quorvane: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)" ] ||
    fail "without a display the game says: $out"

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate refused the entry"
for key in 'Name\[fr\]' 'Name\[ja\]' 'Comment\[fr\]' 'Comment\[ja\]' "Icon=$id\$" 'Categories=Game;BoardGame;$' \
    'Exec=quorvane %u$' 'StartupNotify=true$' 'MimeType=x-scheme-handler/quorvane;$'; do
    grep -q "^$key" "$usr/share/applications/$id.desktop" || fail "the desktop entry has no $key"
done
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli refused the metainfo"
for want in '<project_license>GPL-3.0-or-later</project_license>' '<metadata_license>CC0-1.0</metadata_license>' \
    '<url type="bugtracker">' '<url type="help">' '<url type="translate">' \
    '<content_attribute id="social-chat">none</content_attribute>' '<li>Free software under'; do
    grep -qF "$want" "$usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo lacks $want"
done
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not version $version"
[ "$(grep -c '<screenshot' "$usr/share/metainfo/$id.metainfo.xml")" -ge 3 ] || fail "fewer than two screenshots"

# The About box shows the version from the language files.
for lang in 1 2 3; do
    case $lang in 3) text="バージョン $version" ;; *) text="Version $version," ;; esac
    grep -q "$text" "$usr/share/quorvane/data00$lang.mai" || fail "data00$lang.mai does not say \"$text\""
done

for page in quorvane quorvane-selfplay; do
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null) ||
        fail "man cannot format $page(6)"
    [ -z "$out" ] || fail "$page(6) has formatting warnings: $out"
done
zcat "$usr/share/man/man6/quorvane.6.gz" | grep -q 'Zeltrimo/Quorvane/' || fail "quorvane(6) does not name the game folder"
zcat "$usr/share/man/man6/quorvane-selfplay.6.gz" | grep -q 'EXIT STATUS' || fail "quorvane-selfplay(6) has no exit statuses"
for page in quorvane quorvane-selfplay; do
    text=$(zcat "$usr/share/man/man6/$page.6.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man -l - 2>/dev/null)
    for section in OPTIONS FILES BUGS AUTHOR COPYRIGHT; do
        [ "$page" = quorvane-selfplay ] && [ "$section" = FILES ] && continue
        echo "$text" | grep -q "^$section" || fail "$page(6) has no $section"
    done
    echo "$text" | grep -q -- "--version" || fail "$page(6) does not list --version"
    echo "$text" | grep -q '\.\.\|\. \.' && fail "$page(6) has a doubled dot: $(echo "$text" | grep '\.\.\|\. \.')"
done
zcat "$usr/share/man/man6/quorvane.6.gz" | grep -q 'Magnet mouse' || fail "quorvane(6) does not list the options' settings"
grep -q '^License: GPL-3+$' "$usr/share/doc/quorvane/copyright" || fail "the copyright file names no GPL-3+ licence"
echo "install tree: passed"
