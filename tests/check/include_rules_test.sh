#!/usr/bin/env bash
# include_rules_test.sh SRC: each line below, added to a copy of src/, breaks one layering rule, and
# scripts/check-includes fails on the copy with a line that names the file and the rule.
set -euo pipefail
src=$1
check=$(dirname "$(readlink -f "$0")")/../../scripts/check-includes
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# FILE | LINE ADDED | WHAT THE FAILURE SAYS
cases=(
  'engine/ref.h|#include "core/singleton.h"|engine/ knows nothing of core/'
  'engine/ref.h|#include "platform/random.h"|engine/ knows nothing of platform/'
  'core/singleton.h|#include "services/ads/ads_control.h"|core/ may not include services/'
  'services/ads/ads_control.h|#include "map/hub/menu.h"|services/ may not include map/'
  'level/level_part.h|#include "map/hub/menu.h"|a feature header forward-declares what it needs of map/'
  'map/hub/menu.cpp|#include "app/game.h"|map/ may not include app/'
  'level/level_part.h|#include "driver/driver.h"|"driver/driver.h" is not in src/'
  'map/hub/menu.cpp|#include <SDL2/SDL.h>|<SDL2/SDL.h> belongs in engine/ or platform/'
  'core/singleton.h|#include <nlohmann/json.hpp>|<nlohmann/json.hpp> in a header'
)

failed=0
"$check" "$src" >/dev/null || { echo "the sources as they stand fail the check"; failed=1; }
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  rm -rf "${folder:?}/src"
  cp -r "$src" "$folder/src"
  echo "$line" >>"$folder/src/$file"
  if said=$("$check" "$folder/src") || [[ $said != *"$expected"* ]]; then
    echo "$file with '$line': expected a failure that says \"$expected\", got:"
    echo "$said" | tail -3
    failed=1
  fi
done
exit $failed
