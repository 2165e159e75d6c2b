#pragma once
// The wall clock of the game. Nothing else reads the system clock: by default this follows the
// system time (plus any offset moved forward); tests and the script driver switch it to manual
// time, which only moves when told to.
#include <chrono>

namespace Clock {

using TimePoint = std::chrono::system_clock::time_point;

// Now in UTC.
TimePoint UtcNow();
// Now as local wall time: UTC shifted by the local offset (a time point read as a local date).
TimePoint LocalNow();
// The local offset from UTC in use.
std::chrono::seconds UtcOffset();

// Moves now forward (negative amounts are ignored: time away is never negative by our hand).
void Advance(double seconds);
// Freezes the clock at utc; from then on only Advance moves it.
void SetManual(TimePoint utc);
// Fixes the local offset (tests); by default it is the system's offset for the current time.
void SetUtcOffset(std::chrono::seconds offset);
// Back to the system time with no offset and the system's local offset.
void UseSystemTime();

}  // namespace Clock
