/*
 * Connects coroutine suspension to the runner's current entry. The frame, time and predicate
 * awaiters record which coroutine to resume and what it waits for, then give control back to the
 * runner, which checks the wait in later frames. Awaiting a child task transfers straight into the
 * child, and its end transfers back to the parent, so a whole chain runs under one entry.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

TaskRunner::Entry& _CurrentEntry()
{
    TaskRunner::Entry* entry = TaskRunner::current();
    if (!entry) {
        // Awaiting outside a runner means a task was resumed by hand; there
        // is nobody to wake it, so this is a programming error.
        Log::Error("Task awaited outside the task runner");
        std::terminate();
    }
    return *entry;
}

} // namespace

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Task::~Task()
{
    if (handle) {
        handle.destroy();
    }
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    if (auto parent = finished.promise().continuation) {
        if (TaskRunner::Entry* entry = TaskRunner::current()) {
            entry->leaf = parent;
        }
        return parent;
    }
    if (TaskRunner::Entry* entry = TaskRunner::current()) {
        entry->finished = true;
    }
    // A root has no parent to continue, so the no-op coroutine returns control to the runner's
    // resume call. The finished frame stays suspended, which lets the runner still read its
    // exception.
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::ChildAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept
{
    child.promise().continuation = parent;
    if (TaskRunner::Entry* entry = TaskRunner::current()) {
        entry->leaf = child;
    }
    // Returning the handle starts the child by direct transfer rather than a nested resume call.
    return child;
}

void Task::ChildAwaiter::await_resume() const
{
    if (child && child.promise().exception) {
        std::rethrow_exception(child.promise().exception);
    }
}

void NextFrameAwaiter::await_suspend(std::coroutine_handle<> h) const
{
    auto& entry = _CurrentEntry();
    entry.leaf = h;
    entry.wait = TaskWait{TaskWait::Kind::NextFrame, World::Current().clock().frameCount, 0.0, {}};
}

void SecondsAwaiter::await_suspend(std::coroutine_handle<> h) const
{
    auto& entry = _CurrentEntry();
    auto& clock = World::Current().clock();
    entry.leaf = h;
    entry.wait.kind = realTime ? TaskWait::Kind::RealTime : TaskWait::Kind::ScaledTime;
    entry.wait.frame = clock.frameCount;
    // With scaled time at 10.0 and a wait of 0.5, the task resumes in the first later frame whose
    // time is at least 10.5. The recorded frame makes even a zero wait last until the next frame.
    entry.wait.until = (realTime ? clock.realtime : clock.time) + static_cast<double>(seconds);
    entry.wait.predicate = nullptr;
}

void UntilAwaiter::await_suspend(std::coroutine_handle<> h) const
{
    auto& entry = _CurrentEntry();
    entry.leaf = h;
    // await_ready has already tried the predicate in this frame, so the next try comes in a later
    // one.
    entry.wait = TaskWait{TaskWait::Kind::Predicate, World::Current().clock().frameCount, 0.0, predicate};
}

} // namespace Engine
