/*
 * Finds the known name closest to a misspelt one by scoring candidates with an edit distance and
 * keeping the lowest within a limit that grows with the name's length.
 */
#include "state/content/NearestName.h"

#include <algorithm>
#include <cctype>

namespace {

// Case-insensitive Levenshtein distance: "Workersneed" is as much a typo as "workersNed".
size_t EditDistance(const std::string& a, const std::string& b) {
    // Two rows are enough: previous holds the distances for one character less of a, current those
    // being filled in.
    std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
        }
        std::swap(previous, current);
    }
    // The last swap left the finished row in previous.
    return previous[b.size()];
}

}  // namespace

std::string NearestName(const std::string& name, const std::vector<std::string>& candidates) {
    // A 12-letter name allows 4 edits. The strict comparison below keeps the earlier candidate on
    // a tie.
    size_t allowed = std::max<size_t>(2, name.size() / 3);
    std::string best;
    size_t bestDistance = allowed + 1;
    for (const std::string& candidate : candidates) {
        size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

std::string DidYouMean(const std::string& name, const std::vector<std::string>& candidates) {
    std::string nearest = NearestName(name, candidates);
    return nearest.empty() ? "" : " (did you mean \"" + nearest + "\"?)";
}
