#!/bin/sh
# Takes the software centre's screenshots of the real game: runs the
# end-to-end check on a built tree and keeps its window shots under openbox at
# twice the density (822 pixels wide, sharp where a software centre shows them
# large) in docs/screenshots/, without time stamps, so the same picture is the
# same file.
#   sh scripts/screenshots.sh [BUILD_DIR]
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
sh scripts/e2e.sh "$build" "$shots"
mkdir -p docs/screenshots
for name in game new-game; do
    convert "$shots/openbox-x2-window-$name.png" -strip "docs/screenshots/$name.png"
done
echo "screenshots: docs/screenshots/game.png, docs/screenshots/new-game.png"
