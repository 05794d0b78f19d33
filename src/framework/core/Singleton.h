#pragma once

#include <memory>

namespace Client::Framework {

/// A plain (non-scene) process-wide object, created with its default
/// constructor on first access and kept for the life of the process.
template <typename T> class Singleton {
public:
    /// The one T of the process; created on first use.
    static T& Instance()
    {
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    /// Drops the instance so the next access creates a fresh one. Only test
    /// fixtures call this: the game never releases a plain singleton.
    static void ResetForTests() { instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};

} // namespace Client::Framework
