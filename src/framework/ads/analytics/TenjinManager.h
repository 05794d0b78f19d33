#pragma once

#include "framework/core/GameSingleton.h"

namespace Client::Framework {

/// The hook of the install-attribution service. This build reports to no
/// such service, so its set-up has nothing to do.
class TenjinManager final : public GameSingleton<TenjinManager> {
public:
    /// Called once during start-up; does nothing.
    void Initialize() override;
};

} // namespace Client::Framework
