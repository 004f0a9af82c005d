#!/bin/sh
# Network games between "machines" on this one: network namespaces on a
# bridge (veth pairs), a host and its guests each in its own namespace, all
# headless (quorvane-selfplay --host / --join). Every address is inside the
# namespaces this script makes, and nothing is added to the machine's own
# namespace; every wait is bounded in count and time, and every process runs
# under timeout.
#
# Usage: netns_check.sh SELFPLAY SCENARIO
#   two-seats, four-seats   whole games; every log the same line for line
#   wrong-secret            a guest with a wrong secret is refused; the game goes on
#   guest-restart           a guest killed mid-game and started again within the grace period
#   guest-gone              a guest killed and not back: its seat is given up after the grace period
#   host-killed             the host killed mid-game: the guest says the host is gone
#   partition               a guest cut off for 20 s (nftables), then healed
#   delay-loss              200 +- 50 ms each way (vde_switch + wirefilter) and 5 % loss (nftables)
# A guest that is to be cut off or killed mid-game thinks 10 ms a move
# (--pace), so that its game is still going when that happens.
# Exit 0 passed, 1 failed, 77 skipped (not root, or no network namespaces).
set -u
selfplay=$1 scenario=$2

if [ "$(id -u)" -ne 0 ]; then echo "SKIP: network namespaces need root"; exit 77; fi
for tool in ip nft timeout pgrep; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

P="qv$$"                          # names of this run: parallel runs do not meet
work=$(mktemp -d "/tmp/quorvane_net_${scenario}_XXXXXX")
namespaces="" pids=""

cleanup() {
    for pid in $pids; do
        for child in $(pgrep -P "$pid"); do kill -9 "$child" 2>/dev/null; done
        kill -9 "$pid" 2>/dev/null
    done
    for f in "$work"/*.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null; done
    for ns in $namespaces; do ip netns del "$ns" 2>/dev/null; done
    if [ "${failed:-0}" -eq 0 ]; then rm -rf "$work"; else echo "kept: $work"; fi
}
trap cleanup EXIT INT TERM
failed=0
fail() { echo "FAIL: $*"; failed=1; exit 1; }
. "$(dirname "$0")/../../scripts/netns_lib.sh"


# Two machines joined by a wire of vde_switch -> wirefilter -> vde_switch.
wire_setup() {
    command -v vde_switch >/dev/null 2>&1 && command -v wirefilter >/dev/null 2>&1 ||
        fail "vde_switch and wirefilter are missing (scripts/deps.sh installs vde2)"
    i=1
    for machine in "$@"; do
        ns_add "${P}$machine"
        ip netns exec "${P}$machine" vde_switch -s "$work/sw$i" -tap tap0 -daemon -p "$work/sw$i.pid" ||
            fail "vde_switch"
        # The daemon makes its tap device after it has gone to the background.
        wait_for 50 "ip -n '${P}$machine' link show tap0 >/dev/null 2>&1" || fail "no tap device"
        ip -n "${P}$machine" addr add "10.77.0.$i/24" dev tap0
        ip -n "${P}$machine" link set tap0 up
        i=$((i + 1))
    done
    wait_for 50 "[ -S '$work/sw1/ctl' ] && [ -S '$work/sw2/ctl' ]" || fail "switches did not start"
    wirefilter -v "$work/sw1:$work/sw2" -d 200+50 --daemon --pidfile "$work/wire.pid" || fail "wirefilter"
}

# Runs in a namespace, in the background, under a time bound; records the pid.
run_in() {
    ns=$1 seconds=$2 name=$3
    shift 3
    ip netns exec "${P}$ns" timeout -s KILL "$seconds" "$selfplay" "$@" >"$work/$name.out" 2>"$work/$name.err" &
    echo $! >"$work/$name.runpid"
    pids="$pids $!"
}
pid_of() { cat "$work/$1.runpid"; }
# Kills a run at once, like a crash or a power cut: the program under timeout
# first (timeout's child), then timeout.
crash() {
    tpid=$(pid_of "$1")
    for child in $(pgrep -P "$tpid"); do kill -9 "$child"; done
    kill -9 "$tpid" 2>/dev/null
    wait "$tpid" 2>/dev/null
}

# host SECONDS ARGS...: starts the host in namespace h and sets LINK.
host() {
    seconds=$1
    shift
    run_in h "$seconds" host --host 41250 --address 10.77.0.1 --log "$work/host.log" "$@"
    wait_for 100 "grep -q '^link ' '$work/host.out'" || fail "no link from the host: $(cat "$work/host.err")"
    LINK=$(sed -n 's/^link //p' "$work/host.out")
}
guest() { # guest NS NAME SECONDS ARGS...
    g=$1 name=$2 seconds=$3
    shift 3
    run_in "$g" "$seconds" "$name" --join "$LINK" --log "$work/$name.log" "$@"
}
moves() {
    n=$(grep -c '^move ' "$1" 2>/dev/null)
    echo "${n:-0}"
}
same_logs() {
    for name in "$@"; do
        cmp -s "$work/host.log" "$work/$name.log" || fail "$name's log is not the host's: $(diff "$work/host.log" "$work/$name.log" | head -5)"
    done
    grep -q '^end scores=' "$work/host.log" || fail "the game did not end"
}
expect_status() { # expect_status NAME CODE (waits in this shell: the process is its child)
    wait "$(pid_of "$1")"
    got=$?
    [ "$got" -eq "$2" ] || fail "$1 exited $got, not $2: $(cat "$work/$1.err")"
}
cut_off() { # cut_off NS: every packet in and out dropped
    ip netns exec "${P}$1" nft -f - <<NFT || fail "nft"
table inet qvcut {
    chain in { type filter hook input priority 0; policy drop; }
    chain out { type filter hook output priority 0; policy drop; }
}
NFT
}
heal() { ip netns exec "${P}$1" nft delete table inet qvcut || fail "nft delete"; }
lossy() { # lossy NS PERCENT: that share of packets dropped each way
    ip netns exec "${P}$1" nft -f - <<NFT || fail "nft"
table inet qvloss {
    chain in { type filter hook input priority 0; numgen random mod 100 < $2 drop; }
    chain out { type filter hook output priority 0; numgen random mod 100 < $2 drop; }
}
NFT
}

case "$scenario" in
two-seats)
    bridge_setup h g1
    host 120 --size 9x11 --seats 2 --remote 1 --level 2 --seed 11 --boards
    guest g1 g1 120 --level 3 --boards
    expect_status g1 0
    expect_status host 0
    same_logs g1
    ;;
four-seats)
    bridge_setup h g1 g2 g3
    host 180 --size 11x15 --seats 4 --remote 3 --level 2 --seed 12
    guest g1 g1 180 --level 1
    guest g2 g2 180 --level 2
    guest g3 g3 180 --level 3
    for g in g1 g2 g3; do expect_status "$g" 0; done
    expect_status host 0
    same_logs g1 g2 g3
    ;;
wrong-secret)
    bridge_setup h g1 g2
    host 120 --size 7x9 --seats 2 --remote 1 --level 2 --seed 13
    right=$LINK
    # The same link with the secret's last digit changed.
    last=$(printf %s "$LINK" | tail -c 1)
    if [ "$last" = 0 ]; then other=1; else other=0; fi
    LINK="$(printf %s "$right" | sed 's/.$//')$other"
    guest g2 stranger 30 --level 1
    expect_status stranger 5
    LINK=$right
    guest g1 g1 120 --level 2
    expect_status g1 0
    expect_status host 0
    same_logs g1
    ;;
guest-restart)
    bridge_setup h g1
    host 240 --size 15x19 --seats 4 --remote 1 --level 3 --seed 14
    guest g1 g1 240 --level 3 --pace 10
    wait_for 600 "[ \$(moves '$work/g1.log') -ge 300 ]" || fail "the game did not get going"
    crash g1
    before=$(moves "$work/g1.log")
    sleep 1
    # Started again with the same link: it gets the whole game from the host.
    guest g1 g1 240 --level 3 --pace 10
    expect_status g1 0
    expect_status host 0
    same_logs g1
    grep -q 'guest back' "$work/host.err" || fail "the host did not see the guest come back"
    echo "guest killed after $before moves; the game went on to $(moves "$work/host.log")"
    ;;
guest-gone)
    bridge_setup h g1
    host 240 --size 15x19 --seats 2 --remote 1 --level 3 --seed 15
    guest g1 g1 240 --level 3 --pace 10
    wait_for 600 "[ \$(moves '$work/g1.log') -ge 100 ]" || fail "the game did not get going"
    crash g1
    start=$(date +%s)
    expect_status host 0
    took=$(($(date +%s) - start))
    grep -q 'guest gone, seats given up' "$work/host.err" || fail "the host did not give the seat up"
    grep -q '^giveup seat=' "$work/host.log" || fail "no give-up in the host's log"
    grep -q '^end scores=' "$work/host.log" || fail "the game did not end"
    [ "$took" -ge 55 ] || fail "the seat was given up after $took s, before the grace period"
    echo "seat given up and game ended $took s after the guest was killed"
    ;;
host-killed)
    bridge_setup h g1
    host 240 --size 15x19 --seats 2 --remote 1 --level 3 --seed 16
    guest g1 g1 240 --level 3 --pace 10
    wait_for 600 "[ \$(moves '$work/g1.log') -ge 100 ]" || fail "the game did not get going"
    crash host
    start=$(date +%s)
    expect_status g1 3
    took=$(($(date +%s) - start))
    grep -q 'the host is gone' "$work/g1.err" || fail "the guest did not say the host is gone"
    [ "$took" -le 15 ] || fail "the guest took $took s to see the host gone"
    echo "guest saw the host gone after $took s, its board at $(moves "$work/g1.log") moves"
    ;;
partition)
    bridge_setup h g1
    host 300 --size 15x19 --seats 2 --remote 1 --level 3 --seed 17
    guest g1 g1 300 --level 3 --pace 10
    wait_for 600 "[ \$(moves '$work/g1.log') -ge 100 ]" || fail "the game did not get going"
    cut_off g1
    at=$(moves "$work/host.log")
    sleep 20
    heal g1
    expect_status g1 0
    expect_status host 0
    same_logs g1
    grep -q 'guest dropped, waiting' "$work/host.err" || fail "the host did not notice the partition"
    grep -q 'reconnecting' "$work/g1.err" || fail "the guest did not notice the partition"
    echo "cut off at host move $at for 20 s; healed; the game ended at $(moves "$work/host.log") moves"
    ;;
delay-loss)
    wire_setup h g1
    lossy g1 5
    host 400 --size 5x7 --seats 4 --remote 1 --level 1 --seed 18
    guest g1 g1 400 --level 1
    expect_status g1 0
    expect_status host 0
    same_logs g1
    ;;
*)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
echo "PASS: $scenario"
