/*
 * Keeps one allowance in two places, availableIdleAwaySeconds in memory and a float in the
 * preference store. SpendSavedIdleAllowance reads the stored value, lets SpendIdleAllowance work
 * out the step without touching any state, and stores the outcome. StartIdleAllowance and
 * AddIdleAwaySeconds go through the same write, so memory and store change together.
 */
#include "state/IdleAllowance.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/StoreOpening.h"

namespace Global {

namespace {

const std::string kAvailableIdleAwayTime = "AvailableIdleAwayTime";

void WriteAllowance(float allowance) {
    availableIdleAwaySeconds = allowance;
    Preferences().SetFloat(kAvailableIdleAwayTime, allowance);
}

// An allowance outside 0 to the most there can be (NaN included) is none: the minimum applies.
float SavedAllowance() {
    const float saved = Preferences().GetFloat(kAvailableIdleAwayTime, 0);
    return saved >= 0 && saved <= static_cast<float>(idleAwaySecondsMax) ? saved : 0;
}

}  // namespace

double SecondsAway(Clock::TimePoint lastSession, Clock::TimePoint now) {
    std::chrono::duration<double> away = now - lastSession;
    return std::max(0.0, away.count());
}

// With a minimum of 3600 and an allowance of 10000, 2500.7 seconds away yield 2500.7 and leave
// 7500; 9000 seconds away yield 9000 and would leave 1000, so 3600 is kept.
IdleAllowanceStep SpendIdleAllowance(double secondsAway, float allowance) {
    secondsAway = std::max(0.0, secondsAway);
    IdleAllowanceStep step;
    step.availableSeconds = secondsAway >= allowance ? allowance : static_cast<float>(secondsAway);
    step.allowance = allowance;
    auto minimum = static_cast<float>(idleAwaySecondsMin);
    if (allowance > minimum) {
        // Whole seconds away; a time longer than the allowance leaves the minimum in any case.
        double whole = std::trunc(secondsAway);
        float reduced = whole < allowance ? allowance - static_cast<float>(whole) : 0.0f;
        step.allowance = std::max(reduced, minimum);
        step.allowanceChanged = true;
    } else if (allowance < minimum) {
        step.allowance = minimum;
        step.allowanceChanged = true;
    }
    return step;
}

float SpendSavedIdleAllowance(double secondsAway) {
    IdleAllowanceStep step = SpendIdleAllowance(secondsAway, SavedAllowance());
    // Memory takes the value even when the step changed nothing, since the step starts from the
    // store and not from this variable.
    availableIdleAwaySeconds = step.allowance;
    if (step.allowanceChanged) WriteAllowance(step.allowance);
    return step.availableSeconds;
}

void StartIdleAllowance() {
    WriteAllowance(static_cast<float>(idleAwaySecondsMin));
}

void AddIdleAwaySeconds(int32_t addSeconds) {
    float room = static_cast<float>(idleAwaySecondsMax) - availableIdleAwaySeconds;
    // The outer maximum keeps a negative addSeconds, or an allowance already past the limit, from
    // lowering the allowance.
    float added = std::max(0.0f, std::min(static_cast<float>(addSeconds), room));
    WriteAllowance(availableIdleAwaySeconds + added);
}

}  // namespace Global
