#!/usr/bin/env bash
# Runs the client in a virtual X display: checks that its window is
# 800 x 600, takes a screenshot of the display, closes the client (SIGTERM
# reaches it as the window's close) and reports how many ticks a second its
# main loop ran, from the line the client logs at shut-down.
#
#   tools/scripts/xvfb_screenshot.sh [SCREENSHOT.png] [SECONDS]
#
# The first stage shows a generated news picture, so the screenshot shows a
# drawn frame. Needs nothing but Debian packages (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
shot=${1:-build/client-xvfb.png}
seconds=${2:-5}
scripts/install-deps xvfb imagemagick x11-utils python3

# The news picture "ver001s" in "pic\newinfo.mrg" of the data folder (the
# executable's folder, build/release).
mkdir -p build/release/pic
if [ ! -e build/release/pic/newinfo.mrg ]; then
  jpg=$(mktemp --suffix=.jpg)
  convert -size 800x600 gradient:'#1c3c78-#d8a848' \
          -fill '#f0e0c0' -draw 'rectangle 120,250 680,350' \
          -fill '#1c3c78' -draw 'circle 400,300 400,330' -quality 90 "$jpg"
  python3 - "$jpg" build/release/pic/newinfo.mrg <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
name = b'ver001s'
header = b'QMRG' + struct.pack('<II', 1, len(name))
offset = len(header) + 16 + len(name)
record = struct.pack('<IHHII', 0, len(name), 0, offset, len(data))
open(sys.argv[2], 'wb').write(header + record + name + data)
PY
  rm -f "$jpg"
fi

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x16 -nolisten tcp > build/xvfb.log 2>&1 &
xvfb=$!
client=
cleanup() {
  [ -n "$client" ] && kill "$client" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xwininfo -display "$display" -root > /dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display SDL_AUDIODRIVER=dummy scripts/run-client > build/client-xvfb.log 2>&1 &
client=$!
# The first run builds the client first.
for _ in $(seq 6000); do
  xwininfo -display "$display" -name "Local Test" > /dev/null 2>&1 && break
  kill -0 "$client" 2>/dev/null || { echo "the client ended early:"; tail -n 20 build/client-xvfb.log; exit 1; }
  sleep 0.2
done
sleep "$seconds"
info=$(xwininfo -display "$display" -name "Local Test")
width=$(sed -n 's/^ *Width: //p' <<< "$info")
height=$(sed -n 's/^ *Height: //p' <<< "$info")
import -display "$display" -window root "$shot"
kill -TERM "$client"
status=0
wait "$client" || status=$?
client=
# The newest log is this run's (the names do not sort by time).
line=$(grep -h "main loop:" "$(ls -t log/Log_*.log | head -n 1)" | tail -n 1)
ticks=$(sed -n 's/.*main loop: \([0-9]*\) ticks in \([0-9]*\) ms.*/\1/p' <<< "$line")
ms=$(sed -n 's/.*main loop: \([0-9]*\) ticks in \([0-9]*\) ms.*/\2/p' <<< "$line")
echo "window: ${width} x ${height}"
echo "main loop: ${ticks} ticks in ${ms} ms ($((ticks * 1000 / ms)) a second)"
echo "exit code: ${status}"
echo "screenshot: ${shot}"
[ "$width" = 800 ] && [ "$height" = 600 ] && [ "$status" = 0 ]
