#pragma once
// What a well-formed content set can still get wrong: repeated names, names that would share
// save keys, prices, curves that overflow, and values that would stall or break play.
#include <filesystem>

#include "state/content/ContentLoader.h"

// The highest maxLevel content may have: the checker evaluates every curve at every level.
inline constexpr int32_t kHighestContentLevel = 10000;

// Appends the problems of the loaded set to its problem list.
void CheckContent(LoadedContent& loaded);

// Loads and checks an assets folder; the set may be installed when no problem was found.
LoadedContent LoadCheckedContent(const std::filesystem::path& assetsDir);
