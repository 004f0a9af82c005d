#!/bin/sh
# Runs one fuzz target: every input of its seed corpus, then new inputs for
# SECONDS. Any finding (a sanitizer report, a crash, a failed check, a leak,
# an input that takes over 10 s) ends it with a non-zero status and leaves the
# input in RUN_DIR/finding-*.
# Usage: run.sh TARGET SEED_DIR RUN_DIR SECONDS
set -e
target=$1 seeds=$2 run=$3 seconds=$4
rm -rf "$run"
mkdir -p "$run/corpus"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$run/finding-" "$run/corpus" "$seeds"
