#pragma once
// Where a designer's JSON file stops parsing, as "line L, column C: what went wrong".
#include <nlohmann/json.hpp>
#include <string>

std::string JsonParseErrorText(const std::string& text, const nlohmann::json::parse_error& error);
