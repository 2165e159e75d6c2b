#pragma once
// Loading and checking the content before anything else starts.
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "state/ContentCatalogue.h"

// "Content OK: 20 items (9 resources, 4 tools, 3 boosts, 4 heroes), 14 buildings, ..."
std::string ContentSummary(const ContentSet& content);

// Loads and checks the content of the assets in use, then the game scene's data against it, and
// prints one line per problem on stderr.
// With --check-content the program ends here: the summary and 0, or 1 after the problems.
// Otherwise a clean set is installed and nothing is returned (the game goes on); problems stop
// the start with 1.
std::optional<int> PrepareContent(const LaunchOptions& options);
