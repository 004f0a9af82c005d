#!/bin/bash
# Screenshots of every dialog in the three languages, for looking at them:
#   tests/dialogs/dialog_screenshots.sh BUILD_DIR OUT_DIR
# Runs dialog_gallery under a fresh Xvfb display (1280x1024) and writes
# OUT_DIR/dDIALOG_lLANGUAGE_vVARIANT.png, cropped to the middle of the screen
# where the dialogs stand. Takes about three minutes.
set -e
build=$(cd "${1:?build directory}" && pwd)
out=$(mkdir -p "${2:?output directory}" && cd "$2" && pwd)
lang=$(cd "$(dirname "$0")/../../resources/lang" && pwd)
if [ -z "$DISPLAY_READY" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env DISPLAY_READY=1 "$0" "$build" "$out"
fi
shoot() {   # language dialog variant
    "$build/tests/dialogs/dialog_gallery" "$lang/data00$1.mai" "$1" "$2" 4 "$3" &
    local gallery=$!
    sleep 2.5
    import -window root -crop 640x480+320+272 +repage "$out/d$2_l$1_v$3.png"
    wait $gallery
}
for l in 1 2 3; do
    for d in 1001 1002 1003 1004 1005 1006 1007 1009 1010; do shoot $l $d 0; done
    for v in 1 2 3 4 5 6; do shoot $l 1003 $v; done
    for v in 2 7; do shoot $l 1005 $v; done
done
