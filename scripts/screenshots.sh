#!/usr/bin/env bash
# Plays a new town headless and writes the README's gallery: docs/screenshots/*.png (or into
# the folder given). Run it again whenever a screen changes, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/screenshot_steps.sh
out=$(realpath -m "${1:-docs/screenshots}")
scripts/setup.sh
cmake --preset package >/dev/null
cmake --build --preset package --target dustmere
game=$PWD/build/package/dustmere

play=$(mktemp -d)
trap 'rm -rf "$play"' EXIT
mkdir -p "$out"
run() { "$game" --headless --seed 7 --system-language en --data-dir "$play/save" --script "$1"; }

# First session: the first quest, the first buildings, every menu screen, a research started.
cat >"$play/first.txt" <<EOF
wait 1
screenshot $out/loading.png
wait 2
click UIGameHelper/panelBetaEng/buttonClose
wait 0.5
click UIGameHelper/panelChapterEng/buttonContinue
wait 0.5
wait 5
expect UIQuests/textName text A Fresh Start
screenshot $out/quest.png
click UIQuests/buttonOk
wait 0.5
click UIMenu/buttonBuild
wait 0.5
screenshot $out/build.png
click UIBuild/content/0/button
wait 0.5
click UIBuild/buttonInfoBuild
wait 0.5
click UIBuild/buttonBuildUpgradeApply
wait 30
click UINotifications/buttonOpen
wait 1
expect UINotifications/content/1/text text Quest A Fresh Start is Completed
click UINotifications/content/1/button
wait 1
click UIQuests/content/0/button
wait 1
click UIQuests/buttonGetReward
wait 1
click UIQuests/buttonOk
wait 1
$(first_mines_steps)
expect UIBuild/textBuildingManageName text Woodcutter's Hut
slide UIBuild/sliderTransportation 3
wait 5
screenshot $out/building.png
click UIMenu/buttonBuild
wait 0.5
scroll -3
wait 1
screenshot $out/map.png
click UIMenu/buttonTown
wait 0.5
screenshot $out/town.png
click UIMenu/buttonResearch
wait 0.5
click UIResearch/content/0/1/button
wait 0.5
click UIResearch/buttonResearch
wait 2
screenshot $out/research.png
click UIMenu/buttonPeople
wait 0.5
screenshot $out/heroes.png
click UIMenu/buttonBoosts
wait 0.5
screenshot $out/boosts.png
click UIMenu/buttonShop
wait 0.5
screenshot $out/shop.png
click UISettings/buttonSettingsOpen
wait 0.5
screenshot $out/settings.png
EOF
run "$play/first.txt"

# Second session: an hour away, and what the town made meanwhile.
cat >"$play/return.txt" <<EOF
wait 3
click UIGameHelper/panelBetaEng/buttonClose
wait 1
click UIQuests/buttonOk
pause
clock +3600
resume
wait 1
expect UIGameHelper/panelIdleTimeEng shown true
screenshot $out/idle.png
EOF
run "$play/return.txt"
echo "screenshots written to $out"
