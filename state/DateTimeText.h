#pragma once
// The saved date-time text: UTC, ISO 8601, whole seconds ("2026-12-23T12:00:00Z"). Used for
// "LastSession" and the fortune wheel's "LastAdsShow"; only differences of such times matter.
#include <chrono>
#include <optional>
#include <string>

std::string FormatDateTime(std::chrono::system_clock::time_point utc);
// Empty when the text is not exactly of that form or names no real time.
std::optional<std::chrono::system_clock::time_point> ParseDateTime(const std::string& text);
