# What the screenshot scripts share, sourced by them.

# The arguments of a script shooting per language: [OUT] [LANGUAGE...] into $out and
# $languages (default: the six), and the game in $GAME (built as the package one unless given).
read_shot_arguments() {
  local default_out=$1
  shift
  out=$(realpath -m "${1:-$default_out}")
  shift || true
  languages=("$@")
  [ ${#languages[@]} -gt 0 ] || languages=(Eng Rus Ita Ger Fre Spa)
  if [ -z "${GAME:-}" ]; then
    scripts/setup.sh
    cmake --preset package >/dev/null
    cmake --build --preset package --target dustmere
    GAME=$PWD/build/package/dustmere
  fi
}

# Past the start dialogs of a first start, the language picked in the settings and a new game
# asked for (its confirmation left open), so the new town's chapter introduction reads in it.
new_game_in_language_steps() {
  local language=$1
  cat <<STEPS
wait 3
click UIGameHelper/panelBetaEng/buttonClose
wait 0.5
click UIGameHelper/panelChapterEng/buttonContinue
wait 4
click UIQuests/buttonOk
wait 0.5
click UISettings/buttonSettingsOpen
wait 0.5
click UILanguages/button$language
frames 1
click UISettings/buttonNewGame
wait 0.5
STEPS
}

# After the first quest's reward: build the first two mining buildings, each waited out, and
# open the first one's manage panel.
first_mines_steps() {
  cat <<'STEPS'
click UIMenu/buttonBuild
wait 0.5
click UIBuild/buttonMining
wait 0.5
click UIBuild/content/0/button
wait 0.5
click UIBuild/buttonInfoBuild
wait 0.5
click UIBuild/buttonBuildUpgradeApply
wait 31
click UIMenu/buttonBuild
wait 0.5
click UIBuild/content/1/button
wait 0.5
click UIBuild/buttonInfoBuild
wait 0.5
click UIBuild/buttonBuildUpgradeApply
wait 45
click UIMenu/buttonBuild
wait 0.5
click UIBuild/content/0/button
wait 0.5
click UIBuild/buttonInfoManage
wait 0.5
STEPS
}
