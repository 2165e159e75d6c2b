# Script steps both screenshot scripts play in a new town, sourced by them.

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
