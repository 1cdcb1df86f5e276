#!/usr/bin/env bash
# install_test.sh BUILD BIN CLOSE_WINDOW: installs the build into a new prefix and, under an X server, starts the
# installed game from elsewhere, clicks Play in its window and closes it. The installed game reads only what was
# installed, so whatever the install rules miss, it lacks.
set -euo pipefail
build=$(realpath "$1") bin=$(realpath "$2") close_window=$(realpath "$3")
folder=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT
fail() {
  echo "$1"
  cat "$folder/log" 2>/dev/null || true
  exit 1
}

prefix=$folder/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/zaffrin.desktop
[[ -f $entry ]] || fail 'no desktop entry'
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry") icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $prefix/bin/$command ]] || fail "the desktop entry runs $command, which is not installed"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the desktop entry's icon $icon is not installed"

# Without a sound device the game opens no sound, so the sounds are counted instead.
built=$(find "$build/sound" -name '*.ogg' | wc -l) installed=$(find "$prefix/share/zaffrin/sound" -name '*.ogg' | wc -l)
((built > 0 && installed == built)) || fail "$installed of the $built sounds are installed"

cd "$folder"
XDG_CONFIG_HOME=$folder/config XDG_DATA_HOME=$folder/data SDL_AUDIODRIVER=nonexistent "$prefix/bin/zaffrin" \
  --size 1280x720 2>"$folder/log" &
game=$!
read -r x y < <(printf 'wait 4\nscreen\n' | "$bin/zaffrin-drive" --size 1280x720 2>/dev/null |
  sed -n 's/.*"DataLevelControl::Play","x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p')
for _ in {1..120}; do
  sleep 0.5
  kill -0 $game || fail 'it has stopped'
  window=$(xdotool search --onlyvisible --name '^Zaffrin$') || continue
  xdotool windowmove "$window" 0 0 mousemove --window "$window" "$x" "$y" click 1 || true
  if grep -q 'scene: Restaurent1' "$folder/log"; then break; fi
done
grep -q 'scene: Restaurent1' "$folder/log" || fail 'clicking Play did not open the first level'
grep -qi 'error\|warn' "$folder/log" && fail 'the installed game logged a problem'
"$close_window" "$window"
for _ in {1..40}; do kill -0 $game 2>/dev/null && sleep 0.25; done
wait $game || fail 'it did not quit cleanly'
game=
[[ -f $folder/data/zaffrin/store.sqlite ]] || fail 'the save is not in $XDG_DATA_HOME/zaffrin'
