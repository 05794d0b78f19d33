#include "engine/core/TaskRunner.h"

#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
thread_local TaskRunner::Entry* currentEntry = nullptr;
}

TaskRunner::Entry* TaskRunner::current()
{
    return currentEntry;
}

TaskRunner::~TaskRunner()
{
    Clear();
}

void TaskRunner::Clear()
{
    // Destroying a frame may destroy tasks of its own; take the list first.
    auto doomed = std::move(entries);
    entries.clear();
    doomed.clear();
}

void TaskRunner::Start(Component* host, Task task)
{
    if (!task.valid()) {
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->host = Ref<Component>(host);
    entry->hasHost = host != nullptr;
    entry->hostKey = host;
    entry->leaf = task.handle;
    entry->root = std::move(task);
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    _Resume(ref);
}

void TaskRunner::_Resume(Entry& entry)
{
    Entry* saved = currentEntry;
    currentEntry = &entry;
    entry.resuming = true;
    entry.leaf.resume();
    entry.resuming = false;
    currentEntry = saved;
    if (entry.root.done()) {
        entry.finished = true;
        if (auto error = entry.root.handle.promise().exception) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Task ended by an exception: ") + e.what());
            } catch (...) {
                Log::Error("Task ended by an unknown exception");
            }
        }
    }
}

bool TaskRunner::_Ready(const Entry& entry) const
{
    const auto& clock = World::Current().clock();
    if (clock.frameCount <= entry.wait.frame) {
        return false; // every wait lasts until a later frame
    }
    switch (entry.wait.kind) {
    case TaskWait::Kind::NextFrame:
        return true;
    case TaskWait::Kind::ScaledTime:
        return clock.time >= entry.wait.until;
    case TaskWait::Kind::RealTime:
        return clock.realtime >= entry.wait.until;
    case TaskWait::Kind::Predicate:
        return !entry.wait.predicate || entry.wait.predicate();
    }
    return true;
}

void TaskRunner::Step()
{
    // Snapshot: tasks started while stepping wait for the next frame anyway,
    // and a resumed task may start or stop others.
    std::vector<Entry*> snapshot;
    snapshot.reserve(entries.size());
    for (auto& entry : entries) {
        snapshot.push_back(entry.get());
    }
    for (Entry* entry : snapshot) {
        bool alive = false;
        for (auto& e : entries) {
            if (e.get() == entry) {
                alive = true;
                break;
            }
        }
        if (!alive || entry->finished) {
            continue;
        }
        if (entry->hasHost) {
            Component* host = entry->host.Get();
            if (!host) {
                entry->finished = true;
                continue;
            }
            if (!host->gameObject().activeInHierarchy()) {
                continue; // held while the host is switched off
            }
        }
        if (_Ready(*entry)) {
            _Resume(*entry);
        }
    }
    entries.remove_if([](const std::unique_ptr<Entry>& e) { return e->finished; });
}

void TaskRunner::StopAll(const Component* host)
{
    std::list<std::unique_ptr<Entry>> doomed;
    for (auto it = entries.begin(); it != entries.end();) {
        if ((*it)->hostKey == host && (*it)->resuming) {
            // A chain cannot be destroyed while it runs: it is dropped once it
            // next suspends.
            (*it)->finished = true;
            ++it;
        } else if ((*it)->hostKey == host) {
            doomed.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    // Marked finished first: a running chain being stopped from inside itself
    // must not be resumed again.
    for (auto& e : doomed) {
        e->finished = true;
    }
}

} // namespace Engine
