# "Machines" on this one for the network checks and benchmarks: network
# namespaces on a bridge. Sourced, not run. The caller sets $P (a prefix that
# keeps its names apart from parallel runs) and $namespaces (every namespace
# made, for its clean-up to delete). The addresses 10.77.0.N exist only inside
# these namespaces.

ns_add() { ip netns add "$1" || { echo "SKIP: cannot make network namespaces here"; exit 77; }; namespaces="$namespaces $1"; ip -n "$1" link set lo up; }

# A switch namespace with a bridge, and one namespace per machine on it; the
# Nth machine named is 10.77.0.N.
bridge_setup() {
    ns_add "${P}sw"
    ip -n "${P}sw" link add br0 type bridge
    ip -n "${P}sw" link set br0 up
    i=1
    for machine in "$@"; do
        ns_add "${P}$machine"
        ip link add "${P}a$i" netns "${P}sw" type veth peer name eth0 netns "${P}$machine"
        ip -n "${P}sw" link set "${P}a$i" master br0 up
        ip -n "${P}$machine" addr add "10.77.0.$i/24" dev eth0
        ip -n "${P}$machine" link set eth0 up
        i=$((i + 1))
    done
}

# wait_for TENTHS CONDITION: polls every 0.1 s, at most TENTHS times.
wait_for() {
    n=0
    while [ "$n" -lt "$1" ]; do
        eval "$2" && return 0
        sleep 0.1
        n=$((n + 1))
    done
    return 1
}
