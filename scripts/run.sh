#!/bin/sh
# Installs what is missing, builds the game, installs the settings key for this
# user (the program itself never creates it) and starts the game in build/game/.
set -e
cd "$(dirname "$0")/.."
. scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target quorvane
config="${XDG_CONFIG_HOME:-$HOME/.config}/Zeltrimo"
mkdir -p "$config"
cd build/game
# Made by the game itself, where nothing stands, never through a link.
./quorvane --install-settings-key || echo "run.sh: cannot create the settings file in $config" >&2
exec ./quorvane "$@"
