#include "economy/ResourceTracking.h"

#include <algorithm>

namespace ResourceTracking {

namespace {
std::vector<Resource>::iterator Find(const std::string& name) {
    return std::find_if(Global::resourceTracked.begin(), Global::resourceTracked.end(),
                        [&name](const Resource& entry) { return entry.name == name; });
}
}  // namespace

bool IsTracked(const std::string& name) {
    return Find(name) != Global::resourceTracked.end();
}

void Track(const Resource& entry) {
    Global::resourceTracked.push_back(entry);
}

void Untrack(const std::string& name) {
    auto found = Find(name);
    if (found != Global::resourceTracked.end()) Global::resourceTracked.erase(found);
}

}  // namespace ResourceTracking
