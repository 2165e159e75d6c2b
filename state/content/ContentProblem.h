#pragma once
// One fault in the designers' data, printed as one line: file, asset, field, what is wrong.
#include <string>
#include <vector>

struct ContentProblem {
    std::string file;   // relative to the assets folder, e.g. content/buildings/social.json
    std::string asset;  // the asset's name, "#3" for an asset without one, "" for the whole file
    std::string field;  // e.g. workersNeed, ingredients[0].item; "" for the asset or file as a whole
    std::string message;

    std::string Line() const;
};

using ContentProblems = std::vector<ContentProblem>;
