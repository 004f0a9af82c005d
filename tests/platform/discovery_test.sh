#!/bin/sh
# Games announced on the local network are found on another machine: two
# network namespaces on a switch stand in for two machines (10.77.0.1 and
# 10.77.0.2), each with its own message bus and Avahi daemon. Nothing leaves the namespaces. Needs
# root (ip netns); exits 77 (skipped) where namespaces cannot be made.
#   discovery_test.sh PROBE
set -u
probe=$1
scripts=$(dirname "$0")/../../scripts
. "$scripts/netns_lib.sh"
. "$scripts/netns_avahi.sh"
P=qvd$$ namespaces=
work=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cleanup() {
    for pidfile in "$work"/*.pid "$work"/*/*.pid; do
        [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    done
    for n in $namespaces; do
        ip netns del "$n" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

if [ "$(id -u)" -ne 0 ]; then
    echo "network namespaces are not available here (needs root): skipped"
    exit 77
fi
for tool in dbus-daemon avahi-daemon; do
    command -v $tool >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
done
bridge_setup a b

# A bus and a daemon per machine.
for side in a b; do
    netns_avahi "$P$side" "$work/$side" eth0 "quorvane-$side" ||
        { cat "$work/$side/avahi.log"; fail "avahi-daemon $side did not start"; exit 1; }
done

on() {
    side=$1; shift
    ip netns exec "$P$side" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/$side/bus" "$@"
}

# 1. A game announced on a, then gone: b lists it with a's address, the port and
#    exactly the texts announced, and drops it when the host stops announcing.
on a "$probe" announce "Evening game" 41250 3 seats=2 version=1 > "$work/announce.out" 2>&1 &
echo $! > "$work/announce.pid"
on b "$probe" browse 8 > "$work/browse.out" 2>&1
grep -q "^announced Evening game$" "$work/announce.out" || fail "a never saw its announcement confirmed"
grep -q "^found Evening game 10.77.0.1 41250 seats=2 version=1$" "$work/browse.out" ||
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
grep -q "^found Same name 10.77.0.1 41251" "$work/both.out" || fail "the first host's game is missing"
grep -q "^found Same name #2 10.77.0.2 41252" "$work/both.out" ||
    fail "the clashing name was not made unique: $(cat "$work/both.out")"

# 3. The address a host puts in its link: the one on the local network, and
#    the loopback's where a machine has no other.
[ "$(on a "$probe" address)" = "10.77.0.1" ] || fail "a's link would not carry its network address"
ns_add "${P}c"
[ "$(ip netns exec "${P}c" "$probe" address)" = "127.0.0.1" ] || fail "a machine alone has no loopback link"

# 4. No daemon: nothing is listed, and nothing fails.
ip netns exec "${P}b" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/none" "$probe" browse 1 > "$work/none.out" 2>&1 ||
    fail "browsing without a daemon failed"
grep -q "^end 0$" "$work/none.out" || fail "something was listed without a daemon: $(cat "$work/none.out")"

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "discovery: all checks passed"
