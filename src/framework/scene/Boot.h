#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"

namespace Client::Framework {

/// The once-per-process start-up: resources, master data, input, the scene
/// manager and localization, in that order.
class Boot final : public Singleton<Boot> {
public:
    using Callback = Engine::Callback<void()>;

    /// Set once the first forced refresh of the master-data cache is done.
    static constexpr std::string_view MaterForceUpdatedKey = "MaterForceUpdated";

    /// The process-wide start-up has completed.
    bool isInitialized = false;

    /// Runs the start-up once, then `GameInitializeFunction`; later calls run
    /// the callback at once. `bundleId` is passed through and not used.
    void Initialize(const std::string& bundleId, Callback GameInitializeFunction);
    void Resume(Callback GameInitializeFunction);
    /// Makes the next scene start run the whole start-up again, as after a
    /// launch: the saved data was wiped or the master tables must be read
    /// anew. The registry of tables is emptied, so every table is built
    /// again from its source.
    void Restart();

    /// The start-up's own steps are bound to it.
    std::weak_ptr<int> lifeToken() const { return life.lifeToken(); }

private:
    void _Finish(const Callback& GameInitializeFunction);

    Engine::Lifetime life;
};

} // namespace Client::Framework
