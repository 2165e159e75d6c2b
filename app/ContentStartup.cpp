/*
 * Settles which assets folder to use, then loads its content, scene data and language files in
 * that order, printing the problems of each stage. Content and scene problems end the start with 1
 * in both modes. Language gaps and missing translations are fatal only to a content check, which
 * also ends the program when it succeeds. The content set is installed between the stages, so what
 * is needed from it afterwards is worked out first.
 */
#include "app/ContentStartup.h"

#include <cstdio>

#include "platform/assets/AssetPaths.h"
#include "session/GameSceneData.h"
#include "state/Texts.h"
#include "state/content/ContentChecker.h"
#include "state/content/TranslationCheck.h"

namespace {

// Only exactly 1 takes the singular: 1 gives "1 hero", 0 gives "0 heroes".
std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string ContentSummary(const ContentSet& content) {
    size_t resources = 0, tools = 0, boosts = 0, heroes = 0;
    // The items share one list, so their kind is found by casting. Whatever is none of the three
    // tested types counts as a hero, so a new item type needs its own branch here.
    for (const auto& item : content.items) {
        if (dynamic_cast<const ScriptableResource*>(item.get()))
            ++resources;
        else if (dynamic_cast<const ScriptableInstrument*>(item.get()))
            ++tools;
        else if (dynamic_cast<const ScriptableBoost*>(item.get()))
            ++boosts;
        else
            ++heroes;
    }
    return "Content OK: " + Count(content.items.size(), "item", "items") + " (" +
           Count(resources, "resource", "resources") + ", " + Count(tools, "tool", "tools") + ", " +
           Count(boosts, "boost", "boosts") + ", " + Count(heroes, "hero", "heroes") + "), " +
           Count(content.buildings.size(), "building", "buildings") + ", " +
           Count(content.recipes.size(), "recipe", "recipes") + ", " +
           Count(content.researches.size(), "research", "researches") + ", " +
           Count(content.quests.size(), "quest", "quests");
}

std::optional<int> PrepareContent(const LaunchOptions& options) {
    // A folder given to --check-content wins over --assets; a bare --check-content uses --assets,
    // and if that is empty too, the default folder.
    std::filesystem::path assets = options.checkContent && !options.checkContentDir.empty()
                                       ? options.checkContentDir
                                       : options.assetsDir;
    if (assets.empty()) {
        AssetsFolder found = DefaultAssetsFolder();
        if (found.path.empty()) {
            std::fprintf(stderr, "%s\n", found.error.c_str());
            return 1;
        }
        assets = found.path;
    } else if (std::error_code error; !std::filesystem::is_directory(assets, error)) {
        // The system's message is added only when it says more than "not found", such as a
        // permission error; a missing folder or a path to a plain file gets the short line.
        std::fprintf(stderr, "%s: assets folder not found%s\n", assets.string().c_str(),
                     error && error != std::errc::no_such_file_or_directory ? (" (" + error.message() + ")").c_str()
                                                                             : "");
        return 1;
    }

    LoadedContent loaded = LoadCheckedContent(assets);
    // The whole list is printed before stopping, so one run shows each problem found in this
    // stage.
    for (const ContentProblem& problem : loaded.problems)
        std::fprintf(stderr, "%s\n", problem.Line().c_str());
    if (!loaded.problems.empty()) return 1;
    // Built now because the set is moved away below and could not be counted afterwards.
    const std::string summary = ContentSummary(loaded.content);
    // A missing translation reads in English in the game, but fails the check: content is
    // shipped in every language.
    const ContentProblems untranslated = MissingTranslations(loaded.content);
    // Scene data names content assets, so it is read against the installed set.
    InstallContent(std::move(loaded.content));
    // Checking a content-only folder leaves the scenes out; the game itself always needs them.
    std::error_code ignored;
    // The overload with an error code does not throw; a scenes folder that cannot be looked at
    // counts as absent.
    const bool checkScenes = !options.checkContent || std::filesystem::is_directory(assets / "scenes", ignored);
    ContentProblems sceneProblems = checkScenes ? GameSceneData::Load(assets) : ContentProblems{};
    for (const ContentProblem& problem : sceneProblems) std::fprintf(stderr, "%s\n", problem.Line().c_str());
    if (!sceneProblems.empty()) return 1;
    // A gap in a language file reads in English: a warning for the game, a failure for the check.
    const bool checkLanguages = !options.checkContent || std::filesystem::is_directory(assets / "Languages");
    const std::vector<std::string> languageProblems = checkLanguages ? Texts::Load(assets) : std::vector<std::string>{};
    for (const std::string& problem : languageProblems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (options.checkContent && !languageProblems.empty()) return 1;
    if (options.checkContent) {
        // Reached only when the language files had no problems, so a check that failed on those
        // does not list these lines.
        for (const ContentProblem& problem : untranslated) std::fprintf(stderr, "%s\n", problem.Line().c_str());
        if (!untranslated.empty()) return 1;
        std::printf("%s\n", summary.c_str());
        return 0;
    }
    // No value lets the caller go on to the game, with the content already installed.
    return std::nullopt;
}
