/*
 * Frees the coroutine a Routine still owns, and has each wait write into the promise the time and
 * frame from which the scene may resume it.
 */
#include "platform/engine/Routine.h"

#include "platform/base/Time.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old coroutine would leak otherwise.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeTime = Time::timeAsDouble + seconds;
    h.promise().earliestFrame = Time::frameCount + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeTime = Time::timeAsDouble;
    h.promise().earliestFrame = Time::frameCount + 1;
}
