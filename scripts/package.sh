#!/bin/sh
# Builds the Debian package of the game from a Release build in build-release/
# (installing the missing build packages first) and prints where it is:
#   sh scripts/package.sh
#   sudo apt install ./build-release/quorvane_*.deb
# Two runs on one commit give the same package, byte for byte, wherever the
# tree lies (QUORVANE_JOBS limits the build's parallel jobs).
set -e
cd "$(dirname "$0")/.."
. scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"${QUORVANE_JOBS:-$(nproc)}" --target quorvane_installable
cd build-release
cpack -G DEB
echo "Package: $(pwd)/$(ls quorvane_*.deb)"
