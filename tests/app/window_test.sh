#!/usr/bin/env bash
# window_test.sh BIN opengl|software CLOSE_WINDOW: under an X server, resizes the real window, clicks Play in it and
# closes it.
set -euo pipefail
bin=$1 close_window=$3
folder=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT
fail() {
  echo "$1"
  cat "$folder/log"
  exit 1
}

[[ $2 == opengl ]] || export __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent
XDG_CONFIG_HOME=$folder SDL_AUDIODRIVER=nonexistent "$bin/zaffrin" --data-dir "$folder/data" 2>"$folder/log" &
game=$!

# The driver says where Play is at the new size, which is nowhere near where it starts.
read -r x y < <(printf 'wait 4\nscreen\n' | "$bin/zaffrin-drive" --size 640x900 2>/dev/null |
  sed -n 's/.*"DataLevelControl::Play","x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p')

for _ in {1..120}; do
  sleep 0.5
  kill -0 $game || fail 'it has stopped'
  window=$(xdotool search --onlyvisible --name '^Zaffrin$') || continue
  xdotool windowmove "$window" 0 0 windowsize "$window" 640 900 mousemove --window "$window" "$x" "$y" click 1 || true
  if grep -q 'scene: Restaurent1' "$folder/log"; then break; fi
done
grep -q 'scene: Restaurent1' "$folder/log" || fail 'clicking Play did not open the first level'

drawing=opengl
if grep -q 'without OpenGL' "$folder/log"; then drawing=software; fi
[[ $drawing == "$2" ]] || fail "it drew with $drawing"

if "$bin/zaffrin" --data-dir "$folder/data" 2>/dev/null; then fail 'a second game could use the same folder'; fi
"$close_window" "$window"
for _ in {1..40}; do kill -0 $game 2>/dev/null && sleep 0.25; done
kill -0 $game 2>/dev/null && fail 'closing the window did not quit the game'
wait $game || fail 'it did not quit cleanly'
game=

# The folder is free again, and keeps the level that was begun.
printf 'save\n' | "$bin/zaffrin-drive" --data-dir "$folder/data" 2>/dev/null | grep -q '"levelMax":1' ||
  fail 'the save does not hold the level begun'
