/*
 * Feeds one measured frame time into two clocks, a capped one for the game and an uncapped one for
 * real time.
 */
#include "platform/base/Time.h"

#include <algorithm>

void Time::Advance(float realDeltaSeconds) {
    const float measured = realDeltaSeconds > 0 ? realDeltaSeconds : 0;  // also drops NaN
    unscaledDeltaTime = measured;
    // A 0.5 s frame gives a deltaTime of 1/3 but adds the full 0.5 to realtimeSinceStartup.
    deltaTime = std::min(measured, maximumDeltaTime);
    timeAsDouble += deltaTime;
    time = static_cast<float>(timeAsDouble);
    realtimeSinceStartup += measured;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    time = 0;
    realtimeSinceStartup = 0;
    frameCount = 0;
    timeAsDouble = 0;
}
