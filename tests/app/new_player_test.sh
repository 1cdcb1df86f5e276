#!/usr/bin/env bash
# new_player_test.sh BIN WxH CLOSE_WINDOW READ_PIXELS: under an X server of that size, a first launch in a window that
# fills it. Clicks Play and then what each of the first lessons points at, where the driver says those are at the same
# size; lets a doughnut burn and throws it away by a double click, and sees the hand that a single click on burnt food
# shows; checks that the 16:9 picture is whole and centred, then closes the window.
set -euo pipefail
bin=$1 size=$2 close_window=$3 read_pixels=$4
width=${size%x*} height=${size#*x}
folder=$(mktemp -d)
trap 'kill "${game:-}" "${drive:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT
fail() {
  echo "at $size: $1"
  cat "$folder/log"
  exit 1
}

XDG_CONFIG_HOME=$folder SDL_AUDIODRIVER=nonexistent "$bin/zaffrin" --data-dir "$folder/data" 2>"$folder/log" &
game=$!
coproc driver { "$bin/zaffrin-drive" --size "$size" --seed 1 2>/dev/null; }
drive=$driver_PID
ask() {
  echo "$1" >&"${driver[1]}"
  read -r answer <&"${driver[0]}"
}

for _ in {1..60}; do
  window=$(xdotool search --onlyvisible --name '^Zaffrin$') && break
  kill -0 $game || fail 'it has stopped'
  sleep 0.5
done
[[ -n ${window:-} ]] || fail 'no window opened'
xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"

# What a player would tap now: the start screen's Play, or what the lesson points at.
target() {
  ask screen
  x= y=
  local wanted='"handler":"(DataLevelControl::Play|TutorialControl::ClickButton)","x":([0-9]+),"y":([0-9]+)'
  if [[ $answer =~ $wanted ]]; then
    x=${BASH_REMATCH[2]} y=${BASH_REMATCH[3]}
  fi
}
# Where the picture is, for a picture that fills the window's width or height and is centred.
shown_height=$((width * 9 / 16 < height ? width * 9 / 16 : height))
shown_width=$((shown_height * 16 / 9))
left=$(((width - shown_width) / 2)) top=$(((height - shown_height) / 2))
sky=$((left + shown_width * 3 / 10)),$((top + shown_height * 15 / 100))
brightness() { echo $((16#${1:0:2} + 16#${1:2:2} + 16#${1:4:2})); }

# The start screen's time runs from its first frame, which a busy machine may draw late.
for _ in {1..60}; do
  grep -q 'first frame' "$folder/log" && break
  sleep 0.5
done
ask 'wait 4'
sleep 4
taps=0 dimmed=ffffff
for _ in {1..30}; do
  target
  if [[ -z $x ]]; then
    ((taps > 2)) && break # the lessons have handed the kitchen over
    ask 'wait 1'
    sleep 1
    continue
  fi
  # The sky above the street, dimmed while a lesson talks.
  ((taps != 1)) || dimmed=$("$read_pixels" "$sky")
  xdotool mousemove --window "$window" "$x" "$y" click 1
  ask "tap $x $y"
  ask 'wait 1.5'
  sleep 1.5
  taps=$((taps + 1))
done
grep -q 'scene: Restaurent1' "$folder/log" || fail 'clicking Play did not open the first level'
((taps > 5)) || fail "the lessons took $taps taps"
[[ $answer == *'"ok":true'* && $answer == *'KitchenFireControl::ClickMe'* ]] || fail "the kitchen is not free: $answer"
lit=$("$read_pixels" "$sky")
(($(brightness "$lit") > $(brightness "$dimmed") + 60)) || fail "the lessons still dim the window: $dimmed, then $lit"

# A doughnut left on the stove burns; the lesson on burnt food points at it, and a real double click throws it away.
spot() {
  ask screen
  x= y=
  local wanted="\"handler\":\"$1\",\"x\":([0-9]+),\"y\":([0-9]+)"
  if [[ $answer =~ $wanted ]]; then
    x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
  fi
}
# Beside the middle of the first pan, where its doughnut will lie: the empty pan's colour, before any doughnut is in it.
spot 'KitchenFireControl::ClickMe\(0\)'
[[ -n $x ]] || fail "there is no pan: $answer"
food=$((x - 25 * shown_height / 720)),$((y - 8 * shown_height / 720))
empty=$("$read_pixels" "$food")
# Burnt food is much darker than the empty pan; a pan that is empty again shows the colour it had.
burnt() { (($(brightness "$1") < $(brightness "$empty") - 60)); }
like_empty() {
  local difference=0 i
  for i in 0 2 4; do
    local d=$((16#${1:i:2} - 16#${empty:i:2}))
    difference=$((difference + (d < 0 ? -d : d)))
  done
  ((difference < 40))
}
spot 'AddOnToKitchenFire::ClickMe'
[[ -n $x ]] || fail "there is no dough to tap: $answer"
dough=("$x" "$y")
xdotool mousemove --window "$window" "$x" "$y" click 1
ask "tap $x $y"
for _ in {1..30}; do
  spot 'TutorialControl::DoubleClick'
  [[ -n $x ]] && break
  ask 'wait 1'
  sleep 1
done
[[ -n $x ]] || fail "no lesson points at the burnt doughnut: $answer"
sleep 1
# The lesson's hand points at the first pan. The grey smoke that rises over burnt food may pass the point, so it is read a
# few times.
[[ $food == "$((x - 25 * shown_height / 720)),$((y - 8 * shown_height / 720))" ]] ||
  fail "the lesson on burnt food points at $x $y, away from the first pan"
for _ in {1..8}; do
  burnt=$("$read_pixels" "$food")
  burnt "$burnt" && break
  sleep 0.25
done
burnt "$burnt" || fail "the doughnut does not look burnt: $burnt, on a pan of $empty"
xdotool mousemove --window "$window" "$x" "$y" click --repeat 2 --delay 150 1
ask "tap $x $y"
ask "tap $x $y"
ask 'wait 1'
sleep 1
gone=$("$read_pixels" "$food")
like_empty "$gone" || fail "a double click left the burnt doughnut on the stove: $burnt, then $gone, on a pan of $empty"

# The next one burns with no lesson. A single click on it is half of the double click, and a hand shows the rest.
xdotool mousemove --window "$window" "${dough[@]}" click 1
for _ in {1..40}; do
  burnt "$("$read_pixels" "$food")" && break
  sleep 0.5
done
burnt "$("$read_pixels" "$food")" || fail 'the second doughnut did not burn'
under_hand=$((x + 17 * shown_height / 720)),$((y + 35 * shown_height / 720))
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.4
hand=$("$read_pixels" "$under_hand")
(($(brightness "$hand") > 650)) || fail "a single click on burnt food shows no hand: $hand"

# The same dark bars lie either side of the picture, which reaches its edges.
mapfile -t colours < <("$read_pixels" "$((width / 2)),$((top + 2))" "$((width / 2)),$((top + shown_height - 3))" \
  "$((left + 2)),$((height / 2))" "$((left + shown_width - 3)),$((height / 2))" "0,0" "$((width - 1)),$((height - 1))")
if ((top > 0 || left > 0)); then
  [[ ${colours[4]} == "${colours[5]}" ]] || fail "the bars differ: ${colours[*]}"
  for colour in "${colours[@]:0:4}"; do
    [[ $colour != "${colours[4]}" ]] || fail "the picture does not reach its edges: ${colours[*]}"
  done
fi

"$close_window" "$window"
for _ in {1..40}; do kill -0 $game 2>/dev/null && sleep 0.25; done
kill -0 $game 2>/dev/null && fail 'closing the window did not quit the game'
wait $game || fail 'it did not quit cleanly'
game=
ask quit || true
