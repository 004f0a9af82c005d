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
[ -e "$config/Quorvane.conf" ] || : > "$config/Quorvane.conf"
cd build/game
exec ./quorvane "$@"
