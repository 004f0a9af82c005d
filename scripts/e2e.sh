#!/bin/sh
# End-to-end check of the real game on an X display (Xvfb): the main window
# shows at its size, the Start button starts a game whose first lumos appear,
# the menus answer Left, Right and Escape, and the menu's quit command ends the
# program. Run once without a window manager and once under openbox, where the
# frame must also refuse to be maximized, resized or put in full screen; and
# under openbox at scale 2, where the board must show its 2x art and an about
# box opens; and the help viewer at scale 2 on a screen too small for it, where
# it must still open wholly on the screen. Screenshots go to the output folder.
#   sh scripts/e2e.sh [BUILD_DIR] [OUTPUT_DIR]
set -e
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/e2e}
mkdir -p "$out"
out=$(cd "$out" && pwd)
for wm in none openbox; do
    xvfb-run -a -s "-screen 0 1280x1024x24" sh scripts/e2e_session.sh "$build/game" "$out" "$wm"
done
# Once more as on a screen of twice the density, on a screen of twice the size.
xvfb-run -a -s "-screen 0 2560x1600x24" sh scripts/e2e_session.sh "$build/game" "$out" openbox 2
# The help viewer at scale 2 on a screen too small for its usual size.
xvfb-run -a -s "-screen 0 1280x1024x24" sh scripts/e2e_help_session.sh "$build/game" "$out"
echo "e2e: all checks passed; screenshots in $out"
