#!/bin/sh
# How long a move takes from the host applying it to a guest having applied
# it, and how many bytes a move costs on the wire, TLS included: whole
# two-seat games on the largest board between a host (one level-1 computer
# player) and one computer guest, first on this machine's loopback, then
# between two network namespaces on a bridge. Games of one seed after another
# are played until MOVES moves have been timed (at most 30 games each way).
# Both ends write --times: the monotonic clock is the machine's, the same in
# every namespace, so a move's two times can be subtracted.
#
#   sh bench/net/latency.sh SELFPLAY [MOVES]      (root, for the namespaces)
set -u
selfplay=$1
want=${2:-1000}
here=$(cd "$(dirname "$0")" && pwd)
P="${QUORVANE_NETNS_PREFIX:-qvb$$}"
work=$(mktemp -d /tmp/quorvane_net_bench_XXXXXX)
namespaces="" pids=""
cleanup() {
    for pid in $pids; do kill -9 "$pid" 2>/dev/null; done
    for ns in $namespaces; do ip netns del "$ns" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
fail() { echo "FAIL: $*"; exit 1; }
. "$here/../../scripts/netns_lib.sh"
export QT_QPA_PLATFORM=offscreen

# play WHERE HOSTNS GUESTNS ADDRESS: games until $want moves are timed; each
# game's two times files go to $work/WHERE.N.{host,guest}.
play() {
    where=$1 hostns=$2 guestns=$3 address=$4
    n=0 total=0
    while [ "$total" -lt "$want" ] && [ "$n" -lt 30 ]; do
        n=$((n + 1))
        base="$work/$where.$n"
        $hostns timeout -s KILL 120 "$selfplay" --host 0 --address "$address" --size 15x19 --seats 2 --remote 1 \
            --level 1 --seed "$n" --log "$base.host.log" --times "$base.host" >"$base.link" 2>"$base.host.err" &
        hpid=$!
        pids="$pids $hpid"
        wait_for 100 "grep -q '^link ' '$base.link'" || fail "no link from the host: $(cat "$base.host.err")"
        link=$(sed -n 's/^link //p' "$base.link")
        $guestns timeout -s KILL 120 "$selfplay" --join "$link" --level 1 --log "$base.guest.log" \
            --times "$base.guest" 2>"$base.guest.err" || fail "the guest: $(cat "$base.guest.err")"
        wait "$hpid" || fail "the host: $(cat "$base.host.err")"
        cmp -s "$base.host.log" "$base.guest.log" || fail "the logs differ"
        total=$((total + $(grep -c '^move ' "$base.host.log")))
    done
}

play loopback "" "" 127.0.0.1
if [ "$(id -u)" -eq 0 ] && command -v ip >/dev/null 2>&1; then
    bridge_setup h g
    play namespaces "ip netns exec ${P}h" "ip netns exec ${P}g" 10.77.0.1
else
    echo "(no namespaces: not root)"
fi

python3 - "$work" <<'PY'
import glob, os, statistics, sys

def read(path):
    times, sent = [], 0
    for line in open(path):
        a, b = line.split()
        if a == "sent":
            sent = int(b)
        else:
            times.append(int(b))
    return times, sent

for where in ("loopback", "namespaces"):
    deltas, host_bytes, guest_bytes, moves, games = [], 0, 0, 0, 0
    for host in sorted(glob.glob(os.path.join(sys.argv[1], where + ".*.host"))):
        h, hs = read(host)
        g, gs = read(host[:-4] + "guest")
        if len(h) != len(g):
            sys.exit(f"{host}: {len(h)} moves on the host, {len(g)} on the guest")
        deltas += [(b - a) / 1000.0 for a, b in zip(h, g)]
        host_bytes += hs
        guest_bytes += gs
        moves += len(h)
        games += 1
    if not deltas:
        continue
    deltas.sort()
    p99 = deltas[min(len(deltas) - 1, int(round(0.99 * len(deltas))) - 1)]
    print(f"{where}: {moves} moves in {games} games; host applied -> guest applied: "
          f"median {statistics.median(deltas):.0f} us, p99 {p99:.0f} us, max {deltas[-1]:.0f} us")
    print(f"{where}: bytes on the wire per move, TLS included (handshakes and heartbeats too): "
          f"host to guest {host_bytes / moves:.1f}, guest to host {guest_bytes / moves:.1f}, "
          f"both {(host_bytes + guest_bytes) / moves:.1f}")
PY
