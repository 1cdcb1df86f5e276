#!/usr/bin/env bash
# asset_rules_test.sh BIN ASSETS: each edit below breaks one rule of the assets, and `zaffrin-check assets`, given the
# edited file in place of the assets' own, fails with a line that names the file and the rule.
set -euo pipefail
bin=$1
assets=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# FILES | SED SCRIPT | WHAT THE FAILURE SAYS (the script edits each of the files)
cases=(
  'tables/customers.xml|/<customer id="42"/d|assets/tables/customers.xml: there must be 43 or more customers, not 42'
  'tables/customers.xml|s/<customer id="3"  pieces="10"/<customer id="3"  pieces="0"/|assets/tables/customers.xml: customer 3 must not be owned from the start'
  'tables/customers.xml|/<customer id="2" /s/tip="0 0 5/tip="0 1 5/|assets/tables/customers.xml: customer 2 must start with the bonuses of customer 1'
  'tables/customers.xml|s/patience="0 2 3 4 5 6"/patience="0 2 3 4 5"/|assets/tables/customers.xml:10: "patience" of <customer> needs 6 values'
  'tables/boosters.xml|/name="candy"/s/price="[0-9]*"/price="40"/|assets/tables/boosters.xml: three candies must cost 38 gems'
  'tables/boosters.xml|/name="countitem0"/s/unlock="11"/unlock="12"/|assets/tables/boosters.xml: booster 2 must open at 11'
  'tables/worlds.xml|s/first="0 5 11 17 23 29"/first="0 5 11 17 25 29"/|assets/tables/worlds.xml: world 0: the cupcake factory'"'"'s 23 keys must be needed before level index 24'
  'tables/worlds.xml|0,/first="0 6 12 19 26 33"/s//first="0 6 12 19 26 27"/|assets/tables/worlds.xml: world 1: the stage at 26 has under three levels'
  'tables/worlds.xml|s/folder="World1"/prefix="Lisbon" folder="World1"/|assets/tables/worlds.xml: world 0: only the first world has no prefix'
  'tables/worlds.xml|s/folder="World1"/prefix="Lisbon" folder="World1"/|assets/tables/worlds.xml: world 0'"'"'s scenes must be "Restaurent1" and "Upgrade 1"'
  'tables/missions.xml|/idMission="rota_spin"/d|the last daily mission must be the slot machine'"'"'s "rota_spin"'
  'text/common.xml|s/<t>Jouer<\/t>/<t>Jouer \&amp; gagner<\/t>/|assets/text/common.xml:5: "play" has a cell that is empty, holds markup or differs in its parameters'
  'text/common.xml|s/<t>Jouer<\/t>//|assets/text/common.xml:5: "play" has 11 cells'
  'levels/World1.xml|0,/ key="true"/s///|assets/levels/World1.xml: World1 1 must have exactly one key'
  'levels/World1.xml|0,/ ticket="true"/s// ticket="true" key="true"/|assets/levels/World1.xml: World1 1 must have exactly one key'
  'events/calendar.xml|s/day1Playing="Wednesday"/day1Playing="Friday"/|assets/events/calendar.xml:6: the food truck and the playing event share a weekday'
  'tables/sales.xml|/offer id="bundle_lunar"/s/gem:500/gem:500 flower:5/|assets/tables/sales.xml:4: the bundle "bundle_lunar" must hold no flower'
  'tables/sales.xml|/month="12"/s/month="12"/month="11"/|assets/tables/sales.xml:39: month 11 has a bundle already'
  'progression/map_shop.xml|s/each="customer timeitem /each="timeitem customer /|the shop'"'"'s booster rows must be "customer timeitem'
  'screens/reward_box.xml|s/<repeat count="6"><use prefab="box_cell"/<repeat count="5"><use prefab="box_cell"/|the reward box must have 6 cells, not 5'
  'map/map_scene.xml|s/<scene name="selectmap4"/<scene name="selectmap4Restaurent"/|assets/map/map_scene.xml:52: scene "selectmap4Restaurent": only a scene that levels are played in has "Restaurent" in its name'
  'levels/World1.xml|/id="36-1"/s/orders="0 0 /orders="0+1 0 /|assets/levels/World1.xml: 36-1, in assets/restaurants/diner.xml: Tut_Burger needs order 1 to be "bun_patty", not "bun_patty soda"'
  'levels/World1.xml|s/ lesson="Tut_Burger"//; /id="37-1"/s/\/>$/ lesson="Tut_Burger"\/>/|assets/levels/World1.xml: Tut_Burger belongs on the first level of a restaurant, not on level 37'
  'levels/LoveEvent.xml|s/ lesson="Tut_Event_love"//|assets/levels/LoveEvent.xml: Tut_Event_love belongs on the first level'
  'levels/World2.xml|s/ lesson="Tut_Cupcake"//|assets/levels/World2.xml: Tut_Cupcake belongs in the levels 1 to 120'
  'text/level.xml|s/<t>That looks delicious! Tap the dish/<t>That looks delicious! Tap the doughnut/|assets/text/level.xml:14: "tut3" serves two lessons, so it must not name doughnut'
  'levels/World1.xml|3h; 7{g; s/id="1-1"/id="2-1"/}|assets/levels/World1.xml: World1 2-1 plays as the level before it'
  'restaurants/doughnuts.xml|/<kitchen id="juicekitchen"/s/slots="1 2 3"/slots="1 1 3"/|assets/restaurants/doughnuts.xml: doughnuts: juicekitchen must have 2 slots at upgrade level 1, not 1'
  'restaurants/doughnuts.xml|45{h;d}; 46G|assets/restaurants/doughnuts.xml: doughnuts: the upgrade lesson needs donutkitchen alone on spot 0 and donutspace alone on spot 1'
  'levels/World1.xml|/id="1-1"/s/orders="0 1 /orders="1 0 /|assets/levels/World1.xml: 1-1, in assets/restaurants/doughnuts.xml: Tut_Donut needs order 1 to be "donut", not "juice"'
  'restaurants/doughnuts.xml|/id="donutkitchen"/s/time="4 3 2"/time="5 3 2"/|assets/levels/World1.xml: 1-1, in assets/restaurants/doughnuts.xml: Tut_Donut needs fire kitchen 0 to cook in 4 s or less, not 5'
  'restaurants/doughnuts.xml|/id="juicekitchen"/s/time="3 3 2"/time="4 3 2"/|Tut_Donut needs automatic kitchen 0 open, cooking in 3 s or less'
  'levels/World1.xml|/id="2-1"/s/first="0.5"/first="5"/|assets/levels/World1.xml: 2-1, in assets/restaurants/doughnuts.xml: Tut_Donut1 needs its first customer to come and walk in 4 s or less'
  'levels/World1.xml|/id="2-1"/s/orders="2 0 /orders="0 2 /|Tut_Donut1 needs order 1 to have the strawberry of topping button 0'
  'levels/World1.xml|/id="3-1"/s/orders="1+2+0 /orders="1+0+2 /|Tut_Combo needs order 1 to be "juice donut_strawberry donut", not "juice donut donut_strawberry"'
  'restaurants/doughnuts.xml|/<space id="donutspace"/s/slots="2 3 4"/slots="1 3 4"/|Tut_Combo needs counters 0 and 1 open, each a counter of its own'
  'levels/World1.xml|/id="5-1"/s/orders="3 /orders="2 /|assets/levels/World1.xml: 5-1, in assets/restaurants/doughnuts.xml: Tut_Donut2 needs order 1 to have the sprinkles of topping button 3'
  'restaurants/diner.xml|/id="grill"/s/burn="7"/burn=".1"/|assets/levels/World1.xml: 36-1, in assets/restaurants/diner.xml: Tut_Burger needs fire kitchen 0 to burn after more than 5.2 s, not at 5.1'
  'restaurants/diner.xml|/id="grill"/s/ addon="bun"//|Tut_Burger needs fire kitchen 0 to cook onto the base'
  'restaurants/patisserie.xml|/id="oven"/s/time="6 5 4"/time="8 5 4"/|assets/levels/LoveEvent.xml: 1-1, in assets/restaurants/patisserie.xml: Tut_Event_love needs fire kitchen 3 to cook in 7 s or less, not 8'
  'levels/World1.xml|/id="18-1"/s/limit="countOder 14"/limit="countOder 1"/; /id="18-1"/s/orders="\([^ "]*\)[^"]*"/orders="\1"/|assets/levels/World1.xml: 18-1, in assets/restaurants/doughnuts.xml: Tut_Candy needs 2 order(s), and room for as many customers'
  'restaurants/chaat.xml restaurants/gelateria.xml restaurants/sushi.xml restaurants/taqueria.xml|/prefab="auto_kitchen"/s/ to="[^"]*"//|assets/restaurants: no restaurant has a feeding automatic kitchen'
  'prefabs/stations/buttons.xml|s/<NewAddOnToSpaceKitchenFireHalloween /<NewAddOnToSpaceKitchenFire /|assets/restaurants: no restaurant has a halloween colour button'
  'levels/World1.xml|/id="1-2"/s/orders="0 1 /orders="3 1 /|assets/levels/World1.xml: 1-2: donut_sprinkles is ordered before sprinkles opens'
  'levels/FoodTruck0.xml|0,/except="/s/except="/except="juice=0 /|assets/levels/FoodTruck0.xml: 1-1: juice is ordered before juice opens'
  'levels/World1.xml|/id="23-1"/s/goal="like 7"/goal="like 7" rule="notclickfail"/|assets/levels/World1.xml: World1 23-1 is kept for the pause hint: no lesson, and no goal, limit or rule that is new there'
  'restaurants/doughnuts.xml|/<food id="coffee"/s/unlock="11"/unlock="10"/|assets/restaurants/doughnuts.xml: doughnuts: coffee opens at level index 10, before its automatic kitchen'
  'progression/map_shop.xml|s/<use prefab="booster_gift" n="7" level="11"\/>/<use prefab="booster_gift" n="7" level="12"\/>/|assets/progression/map_shop.xml:205: the gift of the shop'"'"'s "countitem0" must stand beside level index 11, where it opens, not 12'
  'progression/map_shop.xml|/<use prefab="booster_gift" n="8"/d|scene "selectmap0": the map needs a booster gift for each of the shop'"'"'s 9 rows'
  'screens/curtain.xml|s/ call="EndIn"//|assets/screens/curtain.xml:51: clip "in" must call EndIn, each once and in that order, not ""'
  'map/gates.xml|s/<event at="2.1" call="Finish"\/>/<event at="1.4" call="Finish"\/>/|assets/map/gates.xml:32: clip "giftV2-open" must call EndAnimExplosion Finish, each once and in that order, not "Finish EndAnimExplosion"'
  'offers/kitty_bank.xml|0,/call="showAds"/s/call="showAds"\/>/call="showAds"\/><event at="2.4" call="showAds"\/>/|assets/offers/kitty_bank.xml:80: clip "KittyBank_getGemV2" must call showAds, each once and in that order, not "showAds showAds"'
  'prefabs/customer.xml|/<clip name="happy1"/s/next="idle"/next="happy2"/|assets/prefabs/customer.xml:122: clip "happy1" must call SendMessageObj at its end, and then play "idle"'
  'restaurants/doughnuts.xml|/name="juicer"/{n;s/counters="-60 -46, 0 -46, 60 -46"/counters="-60 -46, 0 -46"/}|assets/restaurants/doughnuts.xml: doughnuts: juicekitchen must have 3 counters at upgrade level 2, not 2'
  'tables/worlds.xml|s/reel="ui\/coins\/w1_14"/reel="ui\/coins\/w0_14"/|assets/tables/worlds.xml: world 1 shares the coin picture "ui/coins/w0_14" with world 0'
  'restaurants/doughnuts.xml|s/<scene name="Restaurent1"><use prefab="level" indexUpgrade="0">/<scene name="Restaurent1"><use prefab="level" indexUpgrade="1">/|assets/restaurants/doughnuts.xml: scene "Restaurent1": its indexUpgrade must be 0, not 1'
  'restaurants/witch.xml|/<restaurant>/,/<\/restaurant>/d|assets/restaurants: the love and halloween events need a restaurant each, not 1'
  'levels/World1.xml|/id="4-1"/s/limit="time 60"/limit="time 200"/|assets/levels/World1.xml: World1 4-1: a time level lasts 60 to 180 s, not 200'
  'levels/World1.xml|/id="1-3"/s/gems="1"/gems="5"/|assets/levels/World1.xml: World1 1-3: a win pays 2 gems at most, not 5'
  'levels/World1.xml|/id="8-1"/s/goal="[a-z]* [0-9]*"/goal="combo 100"/|assets/levels/World1.xml: World1 8-1 brings more than one new thing: combo, chocolate'
  'levels/World1.xml|/id="[1-4]-1"/s/goal="\([a-z]*\) [0-9]*"/goal="\1 5"/|assets/levels/World1.xml: the first 4 wins pay 45 coins, short of the 110 that the first upgrades of donutkitchen and donutspace in assets/restaurants/doughnuts.xml cost'
  'levels/FoodTruck0.xml|0,/restaurant="doughnuts"/s/restaurant="doughnuts" all="2" except="[^"]*"/restaurant="pizzeria" all="2"/|assets/levels/FoodTruck0.xml: the preset of 1-1 names another restaurant than its scene "Restaurent1" plays'
  'tables/worlds.xml|s/prefix="Tokyo"/prefix="Kyoto"/|assets/tables/worlds.xml: world 2 must be Tokyo'
  'levels/LoveEvent.xml|7h; 10{g; s/id="2-1"/id="3-1"/; s/preset="2"/preset="3"/}|assets/levels/LoveEvent.xml: LoveEvent 3-1 plays as the level before it'
  'screens/curtain.xml|3s/ clock="real"//|assets/screens/curtain.xml:51: clip "in" must play in real time, as its node or itself says with clock="real"'
  'levels/World1.xml|s/ lesson="Tut_Donut1"//; /id="2-2"/s/\/>$/ lesson="Tut_Donut1"\/>/|assets/levels/World1.xml: Tut_Donut1 belongs on tier 1 of level 2'
  'restaurants/sushi.xml|s/ mover="0 52, 0 52, 0 52"//|assets/restaurants: no restaurant has a mover'
  'offers/daily_bonus.xml|s/ tap="DailyBonus::Claimx2"//|the handler DailyBonus::Claimx2 is bound in no file'
  'level_ui/hud.xml|s/tap="UIControl::OpenPause"/tap="GameManager::BackBt"/|the handler GameManager::BackBt is listed as bound in no file, but is bound or gone'
  'restaurants/dhaba.xml restaurants/yatai.xml|s/ take="AddOnSpace"//; s/take="AddOnSpaceMuti"/take="AddOnSpace"/|the handler SpaceKitchenFireToOder::AddOnSpace is bound in no file'
)

# Breaks one rule in a folder of its own, and prints what went wrong, if anything.
run_case() {
  local files script expected file unchanged="" said
  IFS='|' read -r files script expected <<<"$1"
  local case_folder="$folder/$2"
  for file in $files; do
    mkdir -p "$case_folder/$(dirname "$file")"
    sed "$script" "$assets/$file" >"$case_folder/$file"
    if cmp -s "$assets/$file" "$case_folder/$file"; then unchanged+=" $file"; fi
  done
  if [[ -n $unchanged ]]; then
    echo "$unchanged: \"$script\" changes nothing"
    return
  fi
  if said=$("$bin/zaffrin-check" assets --assets "$case_folder" 2>/dev/null) || [[ $said != *"$expected"* ]]; then
    echo "$files with \"$script\": expected a failure that says \"$expected\", got:"
    echo "$said" | tail -5
  fi
}

parallel=${ASSET_RULE_JOBS:-3}
for i in "${!cases[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n; done
  run_case "${cases[$i]}" "$i" >"$folder/$i.said" &
done
wait
failed=0
for i in "${!cases[@]}"; do
  if [[ -s $folder/$i.said ]]; then
    cat "$folder/$i.said"
    failed=1
  fi
done
exit $failed
