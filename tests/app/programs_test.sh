#!/usr/bin/env bash
# programs_test.sh BIN: the programs refuse bad input with a line that names it, and the driver repeats itself exactly.
set -euo pipefail
bin=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# refuses MESSAGE PROGRAM ARGUMENT...
refuses() {
  local message=$1 program=$2 said
  shift 2
  if said=$(XDG_CONFIG_HOME=$folder "$bin/$program" "$@" 2>&1 </dev/null) || [[ $said != *"$message"* ]]; then
    echo "$program $*: expected a failure that says \"$message\", got: $said"
    exit 1
  fi
}

mkdir -p "$folder/assets" "$folder/clips" "$folder/art/art/ui"
printf '<library>\n<scene name="x">\n</library>' >"$folder/assets/broken.xml"
printf '<library>\n<clips name="odd">\n<clip name="c"><track alpha="1: 0; 0: 1"/></clip>\n</clips>\n</library>' \
  >"$folder/clips/odd.xml"
printf '<svg>\n<symbol id="backdrop">\n</svg>' >"$folder/art/art/ui/title.svg"
printf '\nvolume = 11\n' >"$folder/odd.toml"
refuses --loud zaffrin --loud
refuses --size zaffrin --size 12
refuses odd.toml:2 zaffrin --data-dir "$folder/data" --settings "$folder/odd.toml"
refuses /proc/zaffrin zaffrin --data-dir /proc/zaffrin
refuses no.such zaffrin-drive --set no.such=1
refuses broken.xml:3 zaffrin-drive --assets "$folder/assets"
refuses odd.xml:3 zaffrin-drive --assets "$folder/clips"
refuses title.svg:3 zaffrin-drive --assets "$folder/art"

play() {
  printf '%s\n' 'wait 4' 'tap DataLevelControl::Play' 'wait 8' screen 'tap 640 360' 'wait 5' screen save |
    "$bin/zaffrin-drive" --seed 7 2>/dev/null
}
first=$(play)
[[ $first == *'"scene":"Restaurent1"'* && $first == "$(play)" ]] || { echo "two runs differ: $first" && exit 1; }
