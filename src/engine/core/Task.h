#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

/// A coroutine task run by the world, frame by frame.
///
///     Task _Load() {
///         co_await NextFrame();        // resume in the next frame
///         co_await Seconds(0.5f);      // after half a second of scaled time
///         co_await RealSeconds(1.0f);  // after a second of real time
///         co_await Until([&] { return ready; });
///         co_await _Child();           // run another task to its end
///     }
///
/// Start one with `Component::StartTask`: it runs at once up to its first
/// wait and belongs to that component, dying with it.
class Task final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept { }
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept { }
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Task() = default;
    explicit Task(Handle h)
        : handle(h)
    {
    }
    Task(Task&& other) noexcept
        : handle(std::exchange(other.handle, {}))
    {
    }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return static_cast<bool>(handle); }
    bool done() const { return !handle || handle.done(); }

    /// Awaiting a task runs it as a child until it ends; its exception, if
    /// any, is rethrown in the parent.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const;
    };
    ChildAwaiter operator co_await() const& noexcept { return ChildAwaiter{handle}; }

private:
    friend class TaskRunner;
    Handle handle;
};

/// What a suspended task waits for.
struct TaskWait {
    enum class Kind { NextFrame, ScaledTime, RealTime, Predicate };
    Kind kind = Kind::NextFrame;
    int frame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept { }
};

struct SecondsAwaiter {
    float seconds = 0.0f;
    bool realTime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept { }
};

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept { }
};

/// Resume in the next frame.
inline NextFrameAwaiter NextFrame()
{
    return {};
}
/// Resume once `seconds` of scaled game time have passed (at least one frame).
inline SecondsAwaiter Seconds(float seconds)
{
    return {seconds, false};
}
/// Resume once `seconds` of real time have passed, whatever the time scale.
inline SecondsAwaiter RealSeconds(float seconds)
{
    return {seconds, true};
}
/// Resume in the first frame in which `predicate` holds (at once if it
/// already does).
inline UntilAwaiter Until(std::function<bool()> predicate)
{
    return {std::move(predicate)};
}

} // namespace Engine
