#pragma once
// The resources the player follows on screen (Global::resourceTracked), by name.
#include <string>

#include "state/Global.h"

namespace ResourceTracking {

bool IsTracked(const std::string& name);
// Follows a copy of the entry; only its name and item are read later.
void Track(const Resource& entry);
void Untrack(const std::string& name);

}  // namespace ResourceTracking
