#!/bin/sh
# End-to-end check of network play with real game windows: two game programs,
# installed and started through the launcher, each in a network namespace of
# its own, on one Xvfb display, once without a
# window manager and once under openbox (scripts/e2e_net_session.sh says what
# is played and checked). Needs root for the namespaces; exits 77 (skipped)
# where they cannot be made. Screenshots go to the output folder.
#   sh scripts/e2e_net.sh [BUILD_DIR] [OUTPUT_DIR]
set -e
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/e2e-net}
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "e2e-net: network namespaces need root: skipped"
    exit 77
fi
# Each player starts the game through the launcher, as installed.
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > "$prefix/install.log" || { cat "$prefix/install.log"; exit 1; }
for wm in none openbox; do
    xvfb-run -a -s "-screen 0 1280x1024x24" sh scripts/e2e_net_session.sh "$prefix" "$out" "$wm"
done
echo "e2e-net: all checks passed; screenshots in $out"
