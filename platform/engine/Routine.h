#pragma once
// A routine is a C++20 coroutine that waits between steps:
//
//     Routine UILoadingManager::Load() {
//         co_await WaitForSeconds{delayTimeBeforeLoading};
//         ...
//         co_await NextFrame{};
//     }
//
// Start it with Component::StartRoutine(Load()): it runs at once up to its first wait; the scene
// resumes it between frames (after Update and the timers). It ends when its body returns, when
// stopped, or when its owner is destroyed (its locals are destroyed then).
#include <coroutine>
#include <exception>

class Routine {
public:
    struct promise_type {
        double wakeTime = 0;          // game time (Time::timeAsDouble) to resume at
        long long earliestFrame = 0;  // never resumed before this frame, so waits of 0 still yield

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }  // game code throws nothing
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to its scheduler; the Routine is empty afterwards.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Waits this many seconds of game time (Time::time), at least until the next frame.
struct WaitForSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started routine for StopRoutine; 0 means none.
using RoutineId = unsigned long long;
