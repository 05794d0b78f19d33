#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/ui/widgets/TextEffectObserver.h"

namespace Client::Game {

// The big animated captions of a run: one text effect per telop.
class TelopContainer final : public Framework::SystemBehaviour {
public:
    enum class Telop { Start = 0, Failed = 1, Clear = 2 };
    using Callback = Engine::Callback<void()>;

    TelopContainer() = default;
    TelopContainer(const TelopContainer&) = delete;
    TelopContainer& operator=(const TelopContainer&) = delete;
    ~TelopContainer() override = default;

    // Indexed by `Telop`.
    std::vector<Engine::Ref<Framework::TextEffectObserver>> telopList;

    // A non-empty `text` replaces the telop's caption (an empty one keeps the
    // authored caption); the telop then shows, animates, waits `afterDelay`
    // seconds, calls `onCompleted` and hides.
    void Play(Telop telop, Callback onCompleted, const std::string& text, float afterDelay);
};

} // namespace Client::Game
