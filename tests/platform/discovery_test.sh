#!/bin/sh
# Games announced on the local network are found on another machine: two
# network namespaces joined by a veth pair stand in for two machines, each with
# its own message bus and Avahi daemon. Nothing leaves the namespaces. Needs
# root (ip netns); exits 77 (skipped) where namespaces cannot be made.
#   discovery_test.sh PROBE
set -u
probe=$1
tag=qvd$$
work=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cleanup() {
    for pidfile in "$work"/*.pid "$work"/*/*.pid; do
        [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    done
    ip netns del "${tag}a" 2>/dev/null
    ip netns del "${tag}b" 2>/dev/null
    ip netns del "${tag}c" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

if [ "$(id -u)" -ne 0 ] || ! ip netns add "${tag}a" 2>/dev/null; then
    echo "network namespaces are not available here (needs root): skipped"
    exit 77
fi
for tool in dbus-daemon avahi-daemon; do
    command -v $tool >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
done
ip netns add "${tag}b"
ip link add qvd0 netns "${tag}a" type veth peer name qvd0 netns "${tag}b"
ip -n "${tag}a" addr add 10.231.7.1/24 dev qvd0
ip -n "${tag}b" addr add 10.231.7.2/24 dev qvd0
for side in a b; do
    ip -n "$tag$side" link set lo up
    ip -n "$tag$side" link set qvd0 up
done

# A bus and a daemon per machine.
. "$(dirname "$0")/../../scripts/netns_avahi.sh"
for side in a b; do
    netns_avahi "$tag$side" "$work/$side" qvd0 "quorvane-$side" ||
        { cat "$work/$side/avahi.log"; fail "avahi-daemon $side did not start"; exit 1; }
done

on() {
    side=$1; shift
    ip netns exec "$tag$side" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/$side/bus" "$@"
}

# 1. A game announced on a, then gone: b lists it with a's address, the port and
#    exactly the texts announced, and drops it when the host stops announcing.
on a "$probe" announce "Evening game" 41250 3 seats=2 version=1 > "$work/announce.out" 2>&1 &
echo $! > "$work/announce.pid"
on b "$probe" browse 8 > "$work/browse.out" 2>&1
grep -q "^announced Evening game$" "$work/announce.out" || fail "a never saw its announcement confirmed"
grep -q "^found Evening game 10.231.7.1 41250 seats=2 version=1$" "$work/browse.out" ||
    fail "b did not find the game as announced: $(cat "$work/browse.out")"
[ "$(grep '^games' "$work/browse.out" | tail -1)" = "games 0" ] || fail "b still lists the game after it ended"
grep -q "^end 0$" "$work/browse.out" || fail "b's list did not end empty"

# 2. Two hosts choose the same name: the second is announced under another one,
#    and both are listed.
on a "$probe" announce "Same name" 41251 6 > "$work/first.out" 2>&1 &
echo $! > "$work/first.pid"
sleep 2
on b "$probe" announce "Same name" 41252 4 > "$work/second.out" 2>&1 &
echo $! > "$work/second.pid"
on a "$probe" browse 3 > "$work/both.out" 2>&1
grep -q "^found Same name 10.231.7.1 41251" "$work/both.out" || fail "the first host's game is missing"
grep -q "^found Same name #2 10.231.7.2 41252" "$work/both.out" ||
    fail "the clashing name was not made unique: $(cat "$work/both.out")"

# 3. The address a host puts in its link: the one on the local network, and
#    the loopback's where a machine has no other.
[ "$(on a "$probe" address)" = "10.231.7.1" ] || fail "a's link would not carry its network address"
ip netns add "${tag}c"
[ "$(ip netns exec "${tag}c" "$probe" address)" = "127.0.0.1" ] || fail "a machine alone has no loopback link"
ip netns del "${tag}c"

# 4. No daemon: nothing is listed, and nothing fails.
ip netns exec "${tag}b" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/none" "$probe" browse 1 > "$work/none.out" 2>&1 ||
    fail "browsing without a daemon failed"
grep -q "^end 0$" "$work/none.out" || fail "something was listed without a daemon: $(cat "$work/none.out")"

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "discovery: all checks passed"
