#pragma once
// The whole game state as JSON, for the automation's dump command and for inspection.
// Assets appear by name, pictures by path, enumerations by their names.
#include <nlohmann/json.hpp>

namespace Global {

nlohmann::json DumpState();

}  // namespace Global
