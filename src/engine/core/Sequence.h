#pragma once
// Timed sequences: C++20 coroutines that wait on the game clock.
//
//   engine::Sequence Player::ReStart() { co_await wait(3); ReloadCurrentLevel(engine()); }
//
// A sequence is started with Behaviour::start(); it runs at once until its first
// wait, then resumes in the frame in which the wait (seconds of scaled time) has
// passed, after the frame updates. It dies with its object: the engine destroys
// the coroutine frame when the object goes, without resuming it.
#include "engine/core/Coroutine.h"
#include <cstdint>
#include <exception>

namespace engine {

class Sequence {
public:
    struct promise_type {
        int64_t waitMicros = 0;  // the wait the coroutine is suspended on
        Sequence get_return_object() { return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }  // ends the sequence; the engine reports it
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }
    // Hands the coroutine to the scheduler.
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

struct WaitFor {
    int64_t micros;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().waitMicros = micros; }
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled time.
inline WaitFor wait(double seconds) {
    return WaitFor{static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5))};
}

}  // namespace engine
