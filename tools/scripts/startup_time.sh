#!/usr/bin/env bash
# Measures the client's start-up with the sample data in a virtual X
# display: the time from just before the client process is started to its
# first picture (the news stage's), over several runs, and the resident
# memory and processor time of the client idling at the login window.
#
#   tools/scripts/startup_time.sh [RUNS] [CLIENT]
#
# CLIENT (default: the Release build's) is run from a copy of the demo
# layout (scripts/run-client makes it: build/demo), pointed at the loopback
# test server. The first picture is the first back-buffer upload that is
# not all black: a small preloaded library wraps SDL_UpdateTexture, notes
# the wall-clock time of that upload in a file and lets the client go on;
# the script then closes the client. Each run prints its start-up time; the
# last line gives the median. With IDLE_SECONDS set (say 10), one more run
# leaves the news picture for the login window, waits 2 s, then reads the
# client's processor time (/proc/<pid>/stat) at the start and the end of
# IDLE_SECONDS and its resident memory at the end; then it logs in as
# "player" (who enters the world at once) and reads the resident memory 5 s
# later.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
client=${2:-build/release/client}
[ -d build/demo/share ] || { echo "run scripts/run-client once first (it writes build/demo)"; exit 1; }
[ -x "$client" ] || { echo "no client at $client"; exit 1; }
[ -x build/release/testgameserver ] || { echo "no build/release/testgameserver"; exit 1; }

work=build/startup
rm -rf "$work"
mkdir -p "$work/run"
cp -rp build/demo/zedir "$work/zedir"
cp -p --remove-destination "$client" "$work/zedir/client"
ln -s "$PWD/build/demo/share" "$work/share"

cat > "$work/firstpicture.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Rect SDL_Rect;

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
  static int (*real)(SDL_Texture*, const SDL_Rect*, const void*, int);
  static int noted;
  if (!real) real = (int (*)(SDL_Texture*, const SDL_Rect*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateTexture");
  if (!noted && pixels) {
    const unsigned short* p = (const unsigned short*)pixels;
    int lit = 0;
    for (int i = 0; i < 800 * 600 && !lit; ++i) lit = p[i] != 0;
    const char* file = getenv("QO_FIRST_PICTURE_FILE");
    if (lit && file) {
      struct timespec t;
      clock_gettime(CLOCK_REALTIME, &t);
      FILE* f = fopen(file, "w");
      if (f) {
        fprintf(f, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
        fclose(f);
      }
      noted = 1;
    }
  }
  return real(texture, rect, pixels, pitch);
}
EOF
cc -O2 -shared -fPIC -o "$work/firstpicture.so" "$work/firstpicture.c" -ldl

display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x16 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
build/release/testgameserver --port 0 > "$work/server.log" 2>&1 &
server=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "$server" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xwininfo -display "$display" -root > /dev/null 2>&1 && break; sleep 0.1; done
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.log")
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "the test server did not start"; exit 1; }

start_client() {
  (cd "$work/run" && DISPLAY=$display SDL_AUDIODRIVER=dummy QO_FIRST_PICTURE_FILE="$PWD/first" \
     LD_PRELOAD="$PWD/../firstpicture.so" exec ../zedir/client -r QVOL -gwsip 127.0.0.1 -gwsport "$port" \
     -lsname Local -gwsname Test > client.log 2>&1) &
  pid=$!
}
stop_client() {
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

times=()
for run in $(seq "$runs"); do
  rm -f "$work/run/first"
  begin=$(date +%s%N)
  start_client
  for _ in $(seq 200); do [ -s "$work/run/first" ] && break; sleep 0.05; done
  [ -s "$work/run/first" ] || { echo "run $run: no picture within 10 s"; tail "$work/run/client.log"; exit 1; }
  ms=$((($(cat "$work/run/first") - begin) / 1000000))
  stop_client
  echo "run $run: first picture after $ms ms"
  times+=("$ms")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "start-up to the first picture: median $median ms of $runs runs"

if [ -n "${IDLE_SECONDS:-}" ]; then
  rm -f "$work/run/first"
  start_client
  for _ in $(seq 200); do [ -s "$work/run/first" ] && break; sleep 0.05; done
  window=$(DISPLAY=$display xdotool search --name "Local Test" | head -n 1)
  DISPLAY=$display xdotool mousemove --window "$window" 400 100 key Return
  sleep 2
  ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  sleep "$IDLE_SECONDS"
  after=$(ticks)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  echo "idle at the login window: $(((after - before) * 1000 / hz)) ms of processor time in ${IDLE_SECONDS} s" \
       "($(((after - before) * 100000 / hz / (IDLE_SECONDS * 1000)))% of a core); resident $((rss / 1024)) MB"
  # The account and password editors of the login window (at 105, 170),
  # then Enter.
  export DISPLAY=$display
  xdotool mousemove --window "$window" 399 275
  sleep 0.3
  xdotool click 1
  sleep 0.3
  xdotool type --delay 50 player
  xdotool mousemove --window "$window" 399 335
  sleep 0.3
  xdotool click 1
  sleep 0.3
  xdotool type --delay 50 secret1
  xdotool key Return
  sleep 5
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  echo "after login: resident $((rss / 1024)) MB ($(grep -c 'request' "$work/server.log") lines in the server's log)"
  stop_client
fi
