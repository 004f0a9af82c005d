# Sourced: a message bus and an Avahi daemon of its own in a network
# namespace, standing in for a machine's own. Nothing leaves the namespace.
# The daemon's pid file lives under /run: a private /run (the namespace's
# mounts are its own) keeps it off the real one.
#   netns_avahi NAMESPACE DIR INTERFACE HOSTNAME
# starts both, with their files in DIR (DIR/bus is the bus's socket, for
# DBUS_SYSTEM_BUS_ADDRESS=unix:path=DIR/bus), writes their pids to DIR/bus.pid
# and DIR/avahi.pid, and waits up to 10 s for the daemon; false when it did
# not start (its log is DIR/avahi.log).
netns_avahi() {
    mkdir -p "$2"
    cat > "$2/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$2/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/>
    <allow send_type="method_call"/> <allow send_type="signal"/>
    <allow send_type="method_return"/> <allow send_type="error"/>
    <allow receive_type="method_call"/> <allow receive_type="signal"/>
    <allow receive_type="method_return"/> <allow receive_type="error"/>
  </policy>
</busconfig>
CONF
    cat > "$2/avahi.conf" <<CONF
[server]
host-name=$4
use-ipv4=yes
use-ipv6=no
allow-interfaces=$3
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-workstation=no
publish-hinfo=no
CONF
    ip netns exec "$1" dbus-daemon --config-file="$2/bus.conf" --fork --print-pid > "$2/bus.pid"
    ip netns exec "$1" sh -c "mount -t tmpfs tmpfs /run && \
        DBUS_SYSTEM_BUS_ADDRESS=unix:path=$2/bus exec avahi-daemon --no-drop-root --no-chroot \
        --no-rlimits -f $2/avahi.conf" > "$2/avahi.log" 2>&1 &
    echo $! > "$2/avahi.pid"
    for i in $(seq 1 100); do
        grep -qs "Server startup complete" "$2/avahi.log" && return 0
        sleep 0.1
    done
    return 1
}
