#pragma once
// Reads the content of an assets folder (content/<kind>/*.json) into a ContentSet. Every
// problem found is collected; a set loaded with problems must not be installed.
#include <filesystem>
#include <unordered_map>

#include "state/ContentCatalogue.h"
#include "state/content/ContentProblem.h"

struct LoadedContent {
    ContentSet content;
    std::unordered_map<const ContentAsset*, std::string> fileOf;  // file of each asset, for problem lines
    ContentProblems problems;
    ContentProblems
        quiet;  // not shown: they follow from one of `problems` (a reference to an unreadable asset)
};

// Kinds in reading order; each kind's files in file-name order, each file in array order.
inline constexpr const char* kContentKinds[] = {"items", "buildings", "recipes", "researches", "quests"};

LoadedContent LoadContent(const std::filesystem::path& assetsDir);
