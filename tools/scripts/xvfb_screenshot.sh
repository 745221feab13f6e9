#!/usr/bin/env bash
# Runs the client through the README's run command (scripts/run-client:
# sample data, loopback test server), first without a display (it must stop
# with its message and a non-zero exit code), then in a virtual X display:
# checks that its window is 800 x 600, takes a screenshot of the display,
# closes the client (SIGTERM reaches it as the window's close) and reports
# how many ticks a second its main loop ran, from the line the client logs
# at shut-down.
#
#   tools/scripts/xvfb_screenshot.sh [SCREENSHOT.png] [SECONDS] [ACCOUNT] [PASSWORD] [CHAT]
#
# Without ACCOUNT the screenshot shows the first stage, the news picture.
# With ACCOUNT a key press leaves the news picture, a click puts the focus
# in the login window's account editor and the account is typed on the
# (virtual) keyboard; the screenshot then shows it in the editor, drawn
# with the bitmap font. With a password (the test server's account "player"
# takes "secret1" when none is given) Tab moves to the password editor, the
# password is typed and Enter logs in; the screenshot then shows the game
# stage, SECONDS after the login. With CHAT too, after the world entry the
# line is typed into the bar's chat editor and sent with Enter (MORE_CHAT:
# further lines separated by ";", each after a click CHAT_CLICK="BUTTON X Y"
# when set; FIRST_CLICKS="BUTTON X Y;..." are clicked
# before the chat, e.g. on the chat editor; the world entry itself opens no
# window over the map). With
# SECOND_SHOT=FILE a second screenshot is taken 4 seconds later (the
# scripted walker has moved on); with MAP_CLICK="X Y" as well, the map is
# clicked at that window point first (the own character walks there). With
# KEY=NAME that key is pressed after the world entry (F12 shows the play
# assistant); with CLICKS="BUTTON X Y;..." those clicks follow (a right
# click on an inventory cell uses its item). With HOLD_KEY=NAME as well as
# SECOND_SHOT, that key is held down while the second screenshot is taken
# (Control_L in a battle shows the grid's cell lines; HOLD_SECONDS=S takes
# the second screenshot S seconds after the key went down instead of 4:
# Left held for 0.8 s scrolls a battle's view by some 2,400 pixels). With POINTER="X Y"
# the pointer rests on that window point before the first screenshot (in a
# battle: the cursor cell and the name of the item lying there). Needs
# nothing but Debian packages (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
shot=${1:-build/client-xvfb.png}
seconds=${2:-5}
account=${3:-}
password=${4:-}
chat=${5:-}
[ -z "$password" ] && [ "$account" = player ] && password=secret1
# A fresh clone has no build folder yet: the logs below go there before the
# client's build makes it.
mkdir -p build "$(dirname "$shot")"
scripts/install-deps xvfb imagemagick x11-utils xdotool

# Without a display the client must say why and stop with a non-zero code
# instead of running unseen (this first run also builds everything).
nodisplay=build/client-nodisplay.log
status=0
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy scripts/run-client > "$nodisplay" 2>&1 || status=$?
if [ "$status" = 0 ] || ! grep -q "The game window cannot be opened" "$nodisplay"; then
  echo "without a display the client did not stop with its message (exit code $status):"
  tail -n 20 "$nodisplay"
  exit 1
fi
echo "without a display: exit code $status, \"$(grep -m 1 "The game window cannot be opened" "$nodisplay")\""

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
# Clicks "BUTTON X Y" separated by ";" (button 1 left, 3 right; window
# points): the pointer rests on each point before its click.
click_steps() {
  local steps step button x y
  IFS=';' read -ra steps <<< "$1"
  for step in "${steps[@]}"; do
    read -r button x y <<< "$step"
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.5
    xdotool click "$button"
    sleep 1
  done
}
if [ -n "$account" ]; then
  export DISPLAY=$display
  window=$(xdotool search --name "Local Test" | head -n 1)
  # Without a window manager the keyboard follows the pointer: it stays in
  # the window. Any key leaves the news picture.
  xdotool mousemove --window "$window" 400 100 key Return
  sleep 1
  # The account editor: (274, 92) in the login window at (105, 170). The
  # client finds the widget under the pointer when it draws a frame, so
  # the pointer rests there before the click, as a hand's would.
  xdotool mousemove --window "$window" 399 275
  sleep 0.3
  xdotool click 1
  sleep 0.5
  xdotool type --delay 120 "$account"
  sleep 1
  if [ -n "$password" ]; then
    xdotool key Tab
    xdotool type --delay 120 "$password"
    xdotool key Return
    sleep 4
    [ -z "${FIRST_CLICKS:-}" ] || click_steps "$FIRST_CLICKS"
    if [ -n "$chat" ]; then
      # The bar's chat editor has the focus after the world entry; the
      # pointer rests away from the bar's buttons.
      xdotool mousemove --window "$window" 400 300
      xdotool type --delay 120 "$chat"
      xdotool key Return
      sleep 2
      # MORE_CHAT: further lines, separated by ";", typed the same way.
      if [ -n "${MORE_CHAT:-}" ]; then
        IFS=';' read -r -a lines <<< "$MORE_CHAT"
        for line in "${lines[@]}"; do
          # CHAT_CLICK="BUTTON X Y": clicked before each further line (a map
          # change leaves the chat editor without the focus).
          [ -z "${CHAT_CLICK:-}" ] || click_steps "$CHAT_CLICK"
          xdotool type --delay 120 "$line"
          xdotool key Return
          sleep 2
        done
      fi
    fi
    if [ -n "${KEY:-}" ]; then
      # A key pressed after the world entry (F12: the play assistant).
      xdotool mousemove --window "$window" 400 300
      xdotool key "$KEY"
    fi
    if [ -n "${CLICKS:-}" ]; then
      # Clicks after the world entry, "BUTTON X Y" each, separated by ";"
      # (button 1 left, 3 right; window points): the pointer rests on each
      # point before its click.
      click_steps "$CLICKS"
    fi
    if [ -n "${POINTER:-}" ]; then
      # shellcheck disable=SC2086
      xdotool mousemove --window "$window" ${POINTER}
    fi
    sleep "$seconds"
  fi
fi
info=$(xwininfo -display "$display" -name "Local Test")
width=$(sed -n 's/^ *Width: //p' <<< "$info")
height=$(sed -n 's/^ *Height: //p' <<< "$info")
import -display "$display" -window root "$shot"
if [ -n "${SECOND_SHOT:-}" ]; then
  if [ -n "${MAP_CLICK:-}" ]; then
    # A left click on the map at the window point "X Y": the own character
    # walks there (and its party member follows).
    window=$(DISPLAY=$display xdotool search --name "Local Test" | head -n 1)
    DISPLAY=$display xdotool mousemove --window "$window" ${MAP_CLICK}
    sleep 0.3
    DISPLAY=$display xdotool click 1
  fi
  if [ -n "${HOLD_KEY:-}" ]; then
    # A key held down while the second screenshot is taken.
    window=$(DISPLAY=$display xdotool search --name "Local Test" | head -n 1)
    DISPLAY=$display xdotool keydown --window "$window" "$HOLD_KEY"
  fi
  sleep "${HOLD_SECONDS:-4}"
  import -display "$display" -window root "$SECOND_SHOT"
  if [ -n "${HOLD_KEY:-}" ]; then DISPLAY=$display xdotool keyup --window "$window" "$HOLD_KEY"; fi
fi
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
