# A private PulseAudio server for the checks and benchmarks that need a real
# sound server; sourced, not run. Its runtime, state and settings folders and
# its socket live under a folder of the caller's, with no default
# configuration (-n), a null sink "quorvane" at 22050 Hz mono, anonymous
# access, and no exit when idle. As root the daemon only warns that it is
# meant for a normal user or --system; it runs the same.
#
#   start_pulse_server FOLDER LOG   starts it on FOLDER/native, sets pulse_pid;
#                                   false when it did not answer within 20 s
start_pulse_server() {
    mkdir -p "$1/runtime" "$1/home"
    chmod 700 "$1/runtime"
    rm -f "$1/native"
    HOME=$1/home XDG_CONFIG_HOME=$1/home XDG_RUNTIME_DIR=$1/runtime \
    PULSE_RUNTIME_PATH=$1/runtime PULSE_STATE_PATH=$1/home DBUS_SESSION_BUS_ADDRESS=disabled: \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
        -L "module-null-sink sink_name=quorvane rate=22050 channels=1" \
        -L "module-native-protocol-unix socket=$1/native auth-anonymous=1" >> "$2" 2>&1 &
    pulse_pid=$!
    for i in $(seq 1 100); do
        pactl --server="unix:$1/native" info > /dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}
