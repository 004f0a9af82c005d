#!/bin/sh
# Builds the Debian package of the game from a Release build in build-release/
# (installing the missing build packages first) and prints where it is:
#   sh scripts/package.sh
#   sudo apt install ./build-release/quorvane_*.deb
set -e
cd "$(dirname "$0")/.."
. scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$(nproc)" --target quorvane_installable
cd build-release
cpack -G DEB
echo "Package: $(pwd)/$(ls quorvane_*.deb)"
