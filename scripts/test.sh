#!/bin/sh
# Installs what is missing, builds everything and runs the whole suite under CTest.
# With --sanitize the suite is built with AddressSanitizer and UBSan in build-asan/.
set -e
cd "$(dirname "$0")/.."
. scripts/deps.sh
dir=build sanitize=OFF
if [ "$1" = "--sanitize" ]; then dir=build-asan sanitize=ON; fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=$sanitize
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
ctest --output-on-failure -j"$(nproc)"
