/*
 * Works out the time from three pieces of state: an optional frozen time, a forward offset on the
 * system clock and an optional fixed local offset. A frozen time takes precedence over the system
 * clock and its offset, and local time is built on top of whichever UTC value results.
 */
#include "platform/base/Clock.h"

#include <ctime>
#include <optional>

namespace {
std::optional<Clock::TimePoint> manualNow;
std::chrono::duration<double> systemOffset{0};
std::optional<std::chrono::seconds> fixedUtcOffset;

std::chrono::seconds SystemUtcOffset(Clock::TimePoint utc) {
    std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}
}  // namespace

namespace Clock {

TimePoint UtcNow() {
    if (manualNow) return *manualNow;
    return std::chrono::system_clock::now() +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(systemOffset);
}

std::chrono::seconds UtcOffset() {
    return fixedUtcOffset ? *fixedUtcOffset : SystemUtcOffset(UtcNow());
}

TimePoint LocalNow() {
    return UtcNow() + UtcOffset();
}

void Advance(double seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative amounts.
    if (!(seconds > 0)) return;
    auto step = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
    // A frozen clock is moved directly, leaving systemOffset untouched.
    if (manualNow) {
        *manualNow += step;
    } else {
        systemOffset += std::chrono::duration<double>(seconds);
    }
}

void SetManual(TimePoint utc) {
    manualNow = utc;
}

void SetUtcOffset(std::chrono::seconds offset) {
    fixedUtcOffset = offset;
}

void UseSystemTime() {
    manualNow.reset();
    systemOffset = std::chrono::duration<double>(0);
    fixedUtcOffset.reset();
}

}  // namespace Clock
