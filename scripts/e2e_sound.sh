#!/bin/sh
# End-to-end check of the game's sound through a real sound server: a private
# PulseAudio server with a null sink, whose monitor is recorded while the real
# game plays under Xvfb. See e2e_sound_session.sh for what is checked.
#   sh scripts/e2e_sound.sh [BUILD_DIR] [OUTPUT_DIR]
set -e
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/e2e-sound}
mkdir -p "$out"
out=$(cd "$out" && pwd)
xvfb-run -a -s "-screen 0 1280x1024x24" sh scripts/e2e_sound_session.sh "$build" "$out"
echo "e2e sound: all checks passed; recordings, logs and screenshots in $out"
