#pragma once
// Whether a boost is running. boostsActive holds an entry for every boost after loading, 0 for
// those not running, so every reader (the factors, the boosts' labels, saving) asks this.
#include <string>

#include "state/Global.h"

namespace Global {

inline bool IsBoostRunning(const std::string& name) {
    auto found = boostsActive.find(name);
    return found != boostsActive.end() && found->second > 0;
}

}  // namespace Global
