/*
 * Turns amounts and durations into the text the player reads. Numbers are first written with a "."
 * and that character is then replaced by DecimalSeparator(), which prefers a separator set by hand
 * and otherwise asks the language texts. LongToString and FloatToTwoDecimals share one two-decimal
 * writer, while PrettySeconds builds its parts from language templates.
 */
#include "state/Formatting.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "state/Texts.h"

namespace UIUtils {

namespace {

std::optional<std::string> separatorInUse;

// Languages whose numbers are written with a decimal comma. Used when the locale itself is not
// installed on the machine, which is the common case on phones and minimal systems.
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "nb", "nl", "nn",
    "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};

template <class Number>
std::string TwoDecimals(Number value) {
    // to_chars ignores the locale and writes no terminator, so the text is built from the returned
    // end. Should 64 characters not suffice, the number comes out as an empty string.
    std::array<char, 64> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
    std::string separator = DecimalSeparator();
    if (size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

}  // namespace

std::string DecimalSeparatorForLocale(const std::string& localeName) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX" || localeName.starts_with("C.")) {
        return ".";
    }
    try {
        std::locale installed(localeName);
        return std::string(1, std::use_facet<std::numpunct<char>>(installed).decimal_point());
    } catch (const std::runtime_error&) {
        // Not installed here: decide by the language part of the name.
    }
    // Cuts at the first territory, encoding or modifier mark: "de_DE.UTF-8" gives "de", which is
    // in the table, so ",". Without a mark the whole name is kept.
    std::string language = localeName.substr(0, localeName.find_first_of("_.@-"));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool comma = std::find(std::begin(kCommaLanguages), std::end(kCommaLanguages), language) !=
                 std::end(kCommaLanguages);
    return comma ? "," : ".";
}

std::string FloatToString(float value) {
    char buffer[32];
    // G drops trailing zeros but turns to an exponent from eight integer digits on: 1234567 stays,
    // 12345678 becomes 1.234568E+07.
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    if (size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, DecimalSeparator());
    return text;
}

std::string FloatToTwoDecimals(float value) {
    return TwoDecimals(value);
}

std::string DecimalSeparator() {
    return separatorInUse ? *separatorInUse : Texts::Get("number.decimalSeparator");
}

void SetDecimalSeparator(const std::string& separator) {
    if (separator.empty())
        separatorInUse.reset();
    else
        separatorInUse = separator;
}

std::string LongToString(int64_t value) {
    // The largest unit is tested first, since a billion would also pass the tests below it.
    if (value >= 1'000'000'000) return TwoDecimals(static_cast<double>(value) / 1e9) + "B";
    if (value >= 1'000'000) return TwoDecimals(static_cast<double>(value) / 1e6) + "M";
    // Only values below a million get here, and a float holds those whole numbers exactly.
    if (value >= 1'000) return TwoDecimals(static_cast<float>(value) / 1000.0f) + "K";
    return std::to_string(value);
}

}  // namespace UIUtils

namespace Utils {

std::string PrettySeconds(float seconds) {
    // Whole milliseconds, halves away from zero; nothing sensible to show for NaN or infinity.
    double scaled = static_cast<double>(seconds) * 1000.0;
    if (!std::isfinite(scaled)) return Texts::Format("time.seconds", {{"n", "0"}});
    int64_t total = std::llround(scaled);
    // 90,061,000 ms is 1 day, or 25 hours, 1501 minutes or 90,061 seconds in total; the remainders
    // by 24 and 60 leave 1d 1h 1m 1s.
    int64_t days = total / 86'400'000;
    int64_t hours = total / 3'600'000 % 24;
    int64_t minutes = total / 60'000 % 60;
    int64_t wholeSeconds = total / 1000 % 60;
    int64_t milliseconds = total % 1000;

    std::string text;
    auto append = [&text](const std::string& part) {
        if (!text.empty()) text += ' ';
        text += part;
    };
    // Each unit as the language abbreviates it: "1d", "1 д", "1 T".
    auto unit = [](const char* key, const std::string& amount) { return Texts::Format(key, {{"n", amount}}); };
    if (days > 0) append(unit("time.days", std::to_string(days)));
    if (hours > 0) append(unit("time.hours", std::to_string(hours)));
    if (minutes > 0) append(unit("time.minutes", std::to_string(minutes)));
    // Tenths are cut, not rounded, so 59.99 shows 59.9 and cannot turn into 60. The seconds are
    // written even when zero here: 0.5 gives "0.5s".
    if (milliseconds > 0) {
        append(unit("time.seconds", std::to_string(wholeSeconds) + UIUtils::DecimalSeparator() +
                                         std::to_string(milliseconds / 100)));
    } else if (wholeSeconds > 0) {
        append(unit("time.seconds", std::to_string(wholeSeconds)));
    }
    // Zero and negative durations add no part and show as 0 seconds.
    return text.empty() ? unit("time.seconds", "0") : text;
}

}  // namespace Utils
