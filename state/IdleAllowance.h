#pragma once
// The allowance of time away: how much of an absence the town may catch up, saved as
// "AvailableIdleAwayTime". Each return spends it, a boost raises it (town/OfflineProgress.h runs
// the catch-up itself).
#include <cstdint>

#include "platform/base/Clock.h"

namespace Global {

// The time from the last save to now. A clock set back counts as no time away: it must neither
// grant anything nor raise the allowance.
double SecondsAway(Clock::TimePoint lastSession, Clock::TimePoint now);

struct IdleAllowanceStep {
    float availableSeconds = 0;  // the time away, capped by the allowance
    float allowance = 0;         // the allowance after this return
    bool allowanceChanged = false;
};
// Caps the time away (never negative) by the allowance, then takes the whole seconds away off
// an allowance above the minimum (not below it) or raises one below the minimum to it.
IdleAllowanceStep SpendIdleAllowance(double secondsAway, float allowance);

// The return's step on the saved allowance: availableIdleAwaySeconds and the store take the
// new allowance; returns the time away it allows.
float SpendSavedIdleAllowance(double secondsAway);

// A new game's allowance is the minimum, written at once, so the first time away already yields.
void StartIdleAllowance();

// An idle-time boost: raises the allowance by addSeconds, up to idleAwaySecondsMax, and writes
// it at once.
void AddIdleAwaySeconds(int32_t addSeconds);

}  // namespace Global
