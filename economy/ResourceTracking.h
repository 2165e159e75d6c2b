#pragma once
// The resources the player follows on screen (Global::resourceTracked), by name.
#include <string>

#include "state/Global.h"

namespace ResourceTracking {

bool IsTracked(const std::string& name);
// Follows a copy of the entry; only its name and item are read later.
void Track(const Resource& entry);
void Untrack(const std::string& name);
// A new town follows what its current story quest is about: the resources its tasks ask for,
// those the first level of its buildings costs and those it pays, but for the currencies,
// which the top bar shows. Nothing without a current quest.
void FollowCurrentQuest();

}  // namespace ResourceTracking
