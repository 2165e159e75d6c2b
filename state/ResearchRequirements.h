#pragma once
#include <vector>

#include "state/Global.h"

namespace Global {

// Every entry's research has reached its level (the entry's forLevel is not looked at); a
// research without a progress entry is not done.
bool CheckRequiredResearcheslist(const std::vector<ScriptableResearchAndLevel>& list);

}  // namespace Global
