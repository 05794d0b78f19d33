#pragma once

#include <memory>

#include "engine/core/World.h"

namespace Client::Framework {

/// A plain (non-scene) object, created with its default constructor on
/// first access and kept for the life of the game: the current world's,
/// so a fresh world starts with a fresh one.
template <typename T> class Singleton {
public:
    /// The one T of the game; created on first use.
    static T& Instance()
    {
        std::unique_ptr<T>& instance = Engine::World::Current().State<_Holder>().instance;
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

protected:
    Singleton() = default;

private:
    /// Owns the world's T; the constructor stays protected to the world.
    struct _Holder {
        std::unique_ptr<T> instance;
    };
};

} // namespace Client::Framework
