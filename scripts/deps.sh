#!/bin/sh
# Installs the Debian packages the game and its checks need, only those missing.
# Sourced by the README's two commands; runs apt-get through sudo when not root.
set -e
QUORVANE_PACKAGES="cmake g++ make pkg-config qt6-base-dev libsdl2-dev fonts-dejavu-core fonts-vlgothic \
libasound2-dev libavahi-client-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth xdotool x11-apps x11-utils imagemagick openbox wmctrl qt6ct \
dpkg-dev file desktop-file-utils appstream lintian strace faketime \
pulseaudio pulseaudio-utils avahi-daemon dbus iproute2 nftables vde2 procps xclip"
missing=""
for p in $QUORVANE_PACKAGES; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    echo "Installing:$missing"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
