#!/usr/bin/env bash
# The opening and closing panel of every chapter, in each language asked for (default all six),
# for looking them over: OUT/<language>/chapter1-opening.png, chapterN-end.png and, after its
# Continue, chapterN-next.png (the next chapter's first quest). Default OUT: /tmp/dustmere-chapters.
#   scripts/screenshots_chapters.sh [OUT] [LANGUAGE...]
# The towns are real ones: `dustmere simulate --until-chapter-end N` plays a new town until the
# last quest of chapter N is met and keeps it unclaimed; the game then opens that town with the
# quest's panel up, the player picks the language in the settings and claims the reward there.
# GAME=path/to/dustmere uses a game already built instead of building the package one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/screenshot_steps.sh
read_shot_arguments /tmp/dustmere-chapters "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for chapter in 1 2 3; do
  "$GAME" simulate --out "$work/town$chapter" --until-chapter-end "$chapter" >/dev/null
done

for language in "${languages[@]}"; do
  shots="$out/$language"
  mkdir -p "$shots"
  # The first chapter opens a new game: the language is picked, then a new game started.
  cat >"$work/opening.txt" <<EOF
$(new_game_in_language_steps "$language")
click UISettings/buttonConfirmNewGameApply
wait 3
screenshot $shots/chapter1-opening.png
click UIGameHelper/panelChapterEng/buttonContinue
wait 4
screenshot $shots/chapter1-first-quest.png
EOF
  "$GAME" --headless --system-language en --data-dir "$work/new-$language" --script "$work/opening.txt"

  for chapter in 1 2 3; do
    save="$work/$language-$chapter"
    cp -a "$work/town$chapter/save" "$save"
    rm -f "$save/dustmere.lock"
    # Back after the simulated session: the beta notice, the time away, then the met quest's
    # panel; the language is picked over it and the reward claimed.
    cat >"$work/end.txt" <<EOF
wait 3
click UIGameHelper/panelBetaEng/buttonClose
wait 1
click UIGameHelper/buttonCloseIdleTimeEng
wait 4
click UISettings/buttonSettingsOpen
wait 0.5
click UILanguages/button$language
frames 1
click UISettings/buttonSettingsClose
wait 0.5
screenshot $shots/chapter$chapter-last-quest.png
click UIQuests/buttonGetReward
wait 2
screenshot $shots/chapter$chapter-end.png
click UIChapterEnd/panel/buttonContinue
wait 2
expect UIChapterEnd/panel shown false
screenshot $shots/chapter$chapter-next.png
EOF
    "$GAME" --headless --data-dir "$save" --script "$work/end.txt"
  done
done
echo "screenshots written to $out"
