// scripts/check_includes.py on small planted trees: each include that breaks a floor is named
// with its file and line and fails the check; the includes the floors allow pass.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// exitCode stays -1 when the command could not be started or did not exit normally. No case
// expects -1, so such a run cannot pass for an answer of the checker.
struct CheckResult {
    int exitCode = -1;
    std::string output;
};

// Runs the real script from the source tree through a shell. The quotes keep paths with spaces in
// one piece, while options stay unquoted so the shell can split them into words. Errors join the
// normal output, so a Python traceback shows up in the failed comparison.
CheckResult RunCheck(const TempDir& tree, const std::string& options = "") {
    const std::string command = "python3 '" + std::string(DUSTMERE_SOURCE_DIR) +
                                "/scripts/check_includes.py' " + options + " '" + tree.path + "' 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // fgets takes at most 511 characters at a time; a longer line arrives in pieces, and appending
    // them puts it together again.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    // pclose waits for the command and gives a wait status, not the exit code. WEXITSTATUS has a
    // meaning just for a normal exit, so that is asked first. A shell that cannot find python3
    // exits with 127, which no case expects.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A source file whose second line is the include.
void Plant(const TempDir& tree, const std::string& path, const std::string& include) {
    // The folders of the path have to exist before the file can be written; path is relative to
    // the tree, such as "state/Global.cpp".
    std::filesystem::create_directories(std::filesystem::path(tree.File(path)).parent_path());
    TempDir::WriteBytes(tree.File(path), "#pragma once\n#include " + include + "\n");
}

TEST(IncludeCheck, NamesTheFileAndLineOfEachIncludeThatBreaksAFloor) {
    struct Case {
        const char* file;
        const char* include;
        const char* reason;  // "" when the floors allow it
    };
    // The reasons are compared word for word, so a new wording in the script needs the same change
    // here. A folder alone does not decide: buildings/Construction.cpp may not include from ui/,
    // but buildings/UIBuild.cpp may. One include gives one reason: state/SaveStore.cpp including
    // from ui/ is named for the floor of state/, not as a rule that includes a screen.
    const Case cases[] = {
        {"state/Global.cpp", "<SDL2/SDL.h>", "only platform/sdl may include SDL or ImGui"},
        {"ui/UIMenu.cpp", "<imgui.h>", "only platform/sdl may include SDL or ImGui"},
        {"platform/engine/Scene.cpp", "<SDL.h>", "only platform/sdl may include SDL or ImGui"},
        {"platform/assets/ContentLoader.h", "\"state/ContentCatalogue.h\"",
         "platform/ may not include game code"},
        {"platform/ui/Widget.h", "\"platform/engine/Scene.h\"", "platform/ui sits below platform/engine"},
        {"platform/base/Math.h", "\"platform/world/Camera.h\"", "platform/base sits below platform/world"},
        {"buildings/Workforce.cpp", "\"ui/UIInfo.h\"", "a rule may not include a screen"},
        {"town/OfflineProgress.cpp", "\"buildings/UIBuild.h\"", "a rule may not include a screen"},
        {"state/SaveStore.cpp", "\"ui/FixedText.h\"", "state/ sits below the other game folders"},
        {"state/Global.cpp", "\"economy/Ledger.h\"", "state/ sits below the other game folders"},
        {"rewards/Boosts.cpp", "\"town/OfflineProgress.h\"", "town/ sits above the subsystems' rules"},
        {"buildings/Construction.cpp", "\"ui/FixedText.h\"", "a rule may not include a screen"},
        {"quests/QuestEngine.cpp", "\"world/Building.h\"", "a rule may not include a screen"},
        {"ui/UISettings.cpp", "\"session/UIGameHelper.h\"", "session/ sits above the other game folders"},
        {"buildings/Construction.cpp", "\"session/Scenes.h\"", "session/ sits above the other game folders"},
        {"research/Research.cpp", "\"platform/sdl/Desktop.h\"", "only app/ may use the SDL backend"},
        {"session/GameScene.cpp", "\"app/GameApp.h\"", "only app/ may include app/"},
        {"platform/sdl/Desktop.cpp", "<SDL.h>", ""},
        {"platform/sdl/Desktop.cpp", "\"platform/engine/Scene.h\"", ""},
        {"platform/engine/Scene.h", "\"platform/ui/Canvas.h\"", ""},
        {"app/GameApp.cpp", "\"platform/sdl/Desktop.h\"", ""},
        {"buildings/UIBuild.cpp", "\"ui/UIInfo.h\"", ""},
        {"economy/UIStockListPanel.cpp", "\"economy/UIResourceSlot.h\"", ""},
        {"buildings/Construction.cpp", "\"state/Formatting.h\"", ""},
        {"quests/UIQuestStyle.cpp", "\"ui/ScreenStyle.h\"", ""},
        {"session/GameScene.cpp", "\"session/Scenes.h\"", ""},
        {"state/SaveStore.cpp", "<charconv>", ""},
        {"state/SaveStore.cpp", "\"platform/store/PreferenceStore.h\"", ""},
        {"town/OfflineProgress.cpp", "\"buildings/Construction.h\"", ""},
        {"session/IdlePanel.cpp", "\"town/OfflineProgress.h\"", ""},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so that files planted earlier cannot add messages of their own
        // or close a cycle with this one.
        TempDir tree;
        Plant(tree, c.file, c.include);
        const CheckResult result = RunCheck(tree);
        // Drops the first and last character, as the script reports the header without its
        // delimiters: "<SDL.h>" has 7 characters, and the 5 from index 1 on are SDL.h.
        const std::string header = std::string(c.include).substr(1, std::string(c.include).size() - 2);
        if (*c.reason) {
            EXPECT_EQ(result.exitCode, 1) << c.file << " " << c.include;
            // The whole output is compared, so a second message or a warning fails the case as
            // well. An allowed include must print nothing at all.
            EXPECT_EQ(result.output, std::string(c.file) + ":2: #include " + header + ": " + c.reason + "\n");
        } else {
            EXPECT_EQ(result.exitCode, 0) << c.file << " " << c.include << ": " << result.output;
            EXPECT_EQ(result.output, "");
        }
    }
}

// A cycle between game folders fails the check on each of its steps, unless the README's code
// map keeps a step of it; a kept step that closes no cycle any more fails too.
TEST(IncludeCheck, FailsOnACycleBetweenGameFoldersThatTheCodeMapDoesNotKeep) {
    struct Case {
        const char* name;
        const char* readme;  // nullptr: no README in the tree
        int exitCode;
        const char* output;
    };
    const char* const kLedgerStep =
        "economy/Ledger.cpp:2: #include buildings/Construction.h: closes an include cycle between game "
        "folders (economy -> buildings)\n";
    const char* const kConstructionStep =
        "buildings/Construction.cpp:2: #include economy/Ledger.h: closes an include cycle between game "
        "folders (buildings -> economy)\n";
    // Without a kept step both directions are reported, buildings before economy, although the two
    // includes form one cycle. The cases point into this string, so it has to outlive them.
    const std::string both = std::string(kConstructionStep) + kLedgerStep;
    // Keeping economy -> buildings silences both messages, since the step left over closes nothing
    // by itself. The list counts under the heading "Cycles kept", with or without a code map
    // heading above it. In the last case the stale entry is the fourth line of the README, hence
    // README.md:4, and the first entry still does its work.
    const Case cases[] = {
        {"no code map", nullptr, 1, both.c_str()},
        {"a code map keeping nothing", "# Code\n\n## Code map\n\nNo cycles.\n", 1, both.c_str()},
        {"the step kept", "## Code map\n\n### Cycles kept\n\n- `economy -> buildings`: why.\n", 0, ""},
        {"a step of the list under another heading", "## Other\n\n- `economy -> buildings`: why.\n", 1,
         both.c_str()},
        {"a kept step that closes no cycle", "### Cycles kept\n\n- `economy -> buildings`: why.\n- `research -> state`: gone.\n",
         1, "README.md:4: kept cycle step research -> state: no longer closes a cycle\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tree;
        Plant(tree, "buildings/Construction.cpp", "\"economy/Ledger.h\"");
        Plant(tree, "economy/Ledger.cpp", "\"buildings/Construction.h\"");
        // A one-way step: nothing in the tree leads from state back to research. It must not be
        // reported as a cycle, and it is the step the last case keeps for nothing.
        Plant(tree, "research/Research.cpp", "\"state/Global.h\"");
        // The case without a README leaves the file out altogether, which must count as keeping no
        // step and not as an error.
        if (c.readme) TempDir::WriteBytes(tree.File("README.md"), c.readme);
        const CheckResult result = RunCheck(tree);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.output, c.output);
    }
}

// With --cycles the script lists instead of judging: a kept cycle still appears with both of its
// steps, the kept one included. Each step names the file and line of an include that makes it, and
// the one-way step from research to state is left out.
TEST(IncludeCheck, ListsACycleBetweenGameFoldersWithAnIncludeOfEachStep) {
    TempDir tree;
    Plant(tree, "buildings/Construction.cpp", "\"economy/Ledger.h\"");
    Plant(tree, "economy/Ledger.cpp", "\"buildings/Construction.h\"");
    Plant(tree, "research/Research.cpp", "\"state/Global.h\"");
    TempDir::WriteBytes(tree.File("README.md"), "### Cycles kept\n\n- `economy -> buildings`: why.\n");
    const CheckResult result = RunCheck(tree, "--cycles");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output,
              "cycle: buildings economy\n"
              "  buildings -> economy (buildings/Construction.cpp:2)\n"
              "  economy -> buildings (economy/Ledger.cpp:2)\n");
}

}  // namespace
