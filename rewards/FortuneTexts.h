/*
 * Holds the wheel's English wording as compile-time constants; being inline, they can be included
 * from several sources without duplicate definitions.
 */
#pragma once
// Every text of the fortune wheel the player reads, in one place.
namespace FortuneTexts {

inline constexpr const char* inhabitants = "Inhabitants";
inline constexpr const char* workers = "Workers";
// The trailing space separates the label from a value appended straight after it, as in "You win
// Workers: 5"; trimming it would run the two together.
inline constexpr const char* wonWorkers = "You win Workers: ";
inline constexpr const char* wonHeroParts = "You win : ";
inline constexpr const char* wonItem = "You Win: ";
inline constexpr const char* heroPartsCollected = "You have collected the required number of parts ";
inline constexpr const char* amount = "Amount : ";
inline constexpr const char* watchAd = "Watch Ad";
inline constexpr const char* title = "Fortune Wheel";
inline constexpr const char* normal = "Normal";
inline constexpr const char* rare = "Rare";
inline constexpr const char* legendary = "Legendary";
inline constexpr const char* spinning = "Spinning...";
inline constexpr const char* close = "Close";
inline constexpr const char* freeSpinDue = "The fortune wheel has a free spin for you!";

}  // namespace FortuneTexts
