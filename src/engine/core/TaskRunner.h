#pragma once

#include <coroutine>
#include <list>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {

/// Runs the world's coroutine tasks once per frame.
///
/// A task chain (a root task and the children it awaits) is one entry; the
/// entry remembers the innermost suspended coroutine and what it waits for.
/// Tasks of a host that has died are destroyed; tasks of a host whose object
/// is switched off are held until it is switched on again.
class TaskRunner final {
public:
    TaskRunner() = default;
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    /// Starts `task` for `host` (null: the world) and runs it to its first
    /// wait before returning.
    void Start(Component* host, Task task);
    /// Resumes every task whose wait is over. Tasks started during this call
    /// wait at least until the next frame.
    void Step();
    /// Destroys every task of `host`.
    void StopAll(const Component* host);
    /// Destroys every task (world teardown).
    void Clear();
    int runningCount() const { return static_cast<int>(entries.size()); }

    struct Entry {
        Ref<Component> host;
        bool hasHost = false;
        const Component* hostKey = nullptr;
        Task root;
        std::coroutine_handle<> leaf;
        TaskWait wait;
        bool finished = false;
        bool resuming = false;
    };

    /// The chain being resumed right now (the awaiters record their waits in
    /// it); null outside a resume.
    static Entry* current();

private:
    static void _Resume(Entry& entry);
    bool _Ready(const Entry& entry) const;

    std::list<std::unique_ptr<Entry>> entries;
};

} // namespace Engine
