#pragma once
// Frame timing, set by Engine::Frame before any component runs.
struct Time {
    // Longest frame the game is told about: a stall does not turn into a jump of the simulation.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static inline float deltaTime = 0;              // this frame, capped at maximumDeltaTime
    static inline float unscaledDeltaTime = 0;      // this frame as measured, never negative
    static inline float time = 0;                   // sum of deltaTime since the engine started
    static inline double realtimeSinceStartup = 0;  // sum of measured frame times
    static inline long long frameCount = 0;         // frames run so far

    // Game-time clock of higher precision, used for timers so long sessions do not drift.
    static inline double timeAsDouble = 0;

    static void Advance(float realDeltaSeconds);
    static void Reset();
};
