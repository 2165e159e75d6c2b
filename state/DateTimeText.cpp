/*
 * Turns time points into fixed-width UTC text and back; the parser formats its own result again
 * and compares, so it accepts just what the formatter writes.
 */
#include "state/DateTimeText.h"

#include <cctype>
#include <cstdio>
#include <ctime>

std::string FormatDateTime(std::chrono::system_clock::time_point utc) {
    // Floors first so that times before 1970 also drop to the earlier second: -0.5 s becomes -1,
    // not 0.
    std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(utc));
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &fields);
    return text;
}

std::optional<std::chrono::system_clock::time_point> ParseDateTime(const std::string& text) {
    static const std::string shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    std::tm fields{};
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                &fields.tm_hour, &fields.tm_min, &fields.tm_sec);
    // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    auto time = std::chrono::system_clock::from_time_t(timegm(&fields));
    // timegm rolls 31 February over into March; such a text names no real time.
    if (FormatDateTime(time) != text) return std::nullopt;
    return time;
}
