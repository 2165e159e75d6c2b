#pragma once
// Suggestions for misspelt names in designer data: "did you mean ...?".
#include <string>
#include <vector>

// The candidate closest to name by edit distance, or "" when none is close enough to be a likely typo.
std::string NearestName(const std::string& name, const std::vector<std::string>& candidates);

// " (did you mean "x"?)" for the nearest candidate, or "" when there is none.
std::string DidYouMean(const std::string& name, const std::vector<std::string>& candidates);
