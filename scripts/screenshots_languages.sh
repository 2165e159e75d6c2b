#!/usr/bin/env bash
# Every screen in each of the six languages, for looking over the translations: a new town is
# played headless per language and its screens written to OUT/<Eng|Rus|Ita|Ger|Fre|Spa>/*.png
# (default /tmp/dustmere-languages). Look for English left in another language and for text
# that overflows or is cut.
#   scripts/screenshots_languages.sh [OUT] [LANGUAGE...]
# GAME=path/to/dustmere uses a game already built instead of building the package one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/screenshot_steps.sh
read_shot_arguments /tmp/dustmere-languages "$@"

play=$(mktemp -d)
trap 'rm -rf "$play"' EXIT

for language in "${languages[@]}"; do
  shots="$out/$language"
  mkdir -p "$shots"
  save="$play/$language"
  # The language is picked in the settings and a new game started, so the chapter's
  # introduction reads in it too.
  cat >"$play/$language.txt" <<EOF
$(new_game_in_language_steps "$language")
screenshot $shots/settings-new-game.png
click UISettings/buttonConfirmNewGameApply
wait 3
screenshot $shots/chapter.png
click UIGameHelper/panelChapterEng/buttonContinue
wait 4
screenshot $shots/quest.png
click UIQuests/buttonOk
wait 0.5
click UIMenu/buttonBuild
wait 0.5
screenshot $shots/build-list.png
click UIBuild/content/0/button
wait 0.5
screenshot $shots/build-info.png
click UIBuild/buttonInfoBuild
wait 0.5
screenshot $shots/build-upgrade.png
click UIBuild/buttonBuildUpgradeApply
wait 30
click UINotifications/buttonOpen
wait 1
screenshot $shots/notifications.png
click UINotifications/content/1/button
wait 1
click UIQuests/content/0/button
wait 1
screenshot $shots/quest-done.png
click UIQuests/buttonGetReward
wait 1
click UIQuests/buttonOk
wait 1
$(first_mines_steps)
screenshot $shots/building-manage.png
click UIMenu/buttonTown
wait 0.5
screenshot $shots/town.png
click UITown/buttonResources
wait 0.5
screenshot $shots/town-resources.png
click UITown/buttonInstruments
wait 0.5
screenshot $shots/town-tools.png
click UITown/buttonQuests
wait 0.5
screenshot $shots/town-quests.png
click UIMenu/buttonResearch
wait 0.5
screenshot $shots/research.png
click UIResearch/content/0/1/button
wait 0.5
screenshot $shots/research-info.png
click UIResearch/buttonResearch
wait 2
click UIMenu/buttonPeople
wait 0.5
screenshot $shots/heroes.png
click UIMenu/buttonBoosts
wait 0.5
screenshot $shots/boosts.png
click UIMenu/buttonShop
wait 0.5
screenshot $shots/shop.png
click UIShop/heroes/2/button
wait 0.5
screenshot $shots/shop-refused.png
click UIShop/buttonCloseError
wait 0.5
click UIShop/resourcesItems/0/button
wait 0.5
screenshot $shots/shop-bought.png
click UIShop/buttonCloseWhatBuying
wait 0.5
click UISettings/buttonSettingsOpen
wait 0.5
screenshot $shots/settings.png
EOF
  "$GAME" --headless --seed 7 --system-language en --data-dir "$save" --script "$play/$language.txt"
  # A second session an hour later: what the town made meanwhile; later still, the rate prompt.
  cat >"$play/$language-return.txt" <<EOF
wait 3
screenshot $shots/beta.png
click UIGameHelper/panelBetaEng/buttonClose
wait 4
click UIQuests/buttonOk
wait 0.5
pause
clock +3600
resume
wait 1
screenshot $shots/idle.png
click UIGameHelper/buttonCloseIdleTimeEng
wait 900
screenshot $shots/rate-us.png
EOF
  "$GAME" --headless --seed 7 --system-language en --data-dir "$save" --script "$play/$language-return.txt" || \
    echo "$language: the second session stopped early (see above)"
done
echo "screenshots written to $out"
