#pragma once
// Amounts and durations as the player reads them.
#include <cstdint>
#include <string>

namespace UIUtils {

// 1.50K, 1.23M, 2.50B; below 1000 (negatives included) the plain digits.
std::string LongToString(int64_t value);

// A float as plain text: up to seven significant digits, no trailing zeros ("3", "12.5").
std::string FloatToString(float value);
// A float with two decimals ("58.80").
std::string FloatToTwoDecimals(float value);

// The decimal separator of the game's language ("." in English, "," in German).
std::string DecimalSeparator();
// The separator a locale name such as "de_DE.UTF-8" uses; "." for C, POSIX and unknown names.
std::string DecimalSeparatorForLocale(const std::string& localeName);
// Puts a separator in force over the language's; an empty one gives the language's back.
void SetDecimalSeparator(const std::string& separator);

}  // namespace UIUtils

namespace Utils {

// "1d 1h 1m 1s", "59.5s", "0s"; zero parts are left out.
std::string PrettySeconds(float seconds);

}  // namespace Utils
