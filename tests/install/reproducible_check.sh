#!/bin/sh
# Builds the Debian package twice, from two clones of the same commit in
# folders of different names and lengths, and checks that the two .deb files
# are the same byte for byte: no build path, build time or build order gets
# into the package. The package is built as scripts/package.sh builds it.
#   sh reproducible_check.sh SOURCE_DIR
# Exits 77 (skipped) when the source is no git work tree, since the check
# compares builds of one commit.
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "reproducible: $*" >&2; exit 1; }

git -C "$source" rev-parse --git-dir > /dev/null 2>&1 || { echo "reproducible: not a git work tree, skipped"; exit 77; }
commit=$(git -C "$source" rev-parse HEAD)
# The two builds run at once, so each gets half of a modest share of the machine.
build() {
    dir=$1
    git clone -q --no-local "$source" "$dir" && git -C "$dir" checkout -q "$commit" &&
        env -u SOURCE_DATE_EPOCH QUORVANE_JOBS=4 sh "$dir/scripts/package.sh" > "$dir.log" 2>&1
}
build "$work/a" & first=$!
build "$work/second build, elsewhere/quorvane" & second=$!
wait "$first" || { tail -n 30 "$work/a.log" >&2; fail "the first build failed"; }
wait "$second" || { tail -n 30 "$work/second build, elsewhere/quorvane.log" >&2; fail "the second build failed"; }
a=$(ls "$work"/a/build-release/quorvane_*.deb)
b=$(ls "$work/second build, elsewhere/quorvane/build-release"/quorvane_*.deb)
if ! cmp -s "$a" "$b"; then
    echo "reproducible: the two packages differ:" >&2
    for deb in "$a" "$b"; do
        dpkg-deb -c "$deb" > "$deb.list"
        mkdir "$deb.tree" && dpkg-deb -R "$deb" "$deb.tree"
    done
    diff "$a.list" "$b.list" >&2 || true
    diff -rq "$a.tree" "$b.tree" >&2 || true
    fail "two builds of $commit gave different packages"
fi
echo "reproducible: passed ($(wc -c < "$a") bytes, sha256 $(sha256sum < "$a" | cut -c1-16))"
