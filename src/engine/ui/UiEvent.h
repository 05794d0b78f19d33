#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// A list of listeners called in the order they were added (a button's
/// click event, an input field's value change).
///
/// Listeners may add or remove listeners while the event is being invoked;
/// the change takes effect from the next invocation.
template <typename... Args> class UiEvent final {
public:
    using Listener = Engine::Callback<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = default;
    UiEvent& operator=(const UiEvent&) = default;
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;
    ~UiEvent() = default;

    /// Adds a listener and returns its id for `RemoveListener`. An empty
    /// function is ignored (id 0). A listener whose owner is gone is
    /// skipped, so an element that outlives what it calls is harmless.
    int AddListener(Listener listener)
    {
        if (listener.empty()) {
            return 0;
        }
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveListener(int id)
    {
        listeners.erase(
            std::remove_if(listeners.begin(), listeners.end(), [id](const auto& entry) { return entry.first == id; }),
            listeners.end());
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    /// Calls every listener with `args`.
    void Invoke(Args... args) const
    {
        const auto snapshot = listeners;
        for (const auto& entry : snapshot) {
            entry.second(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

} // namespace Engine
