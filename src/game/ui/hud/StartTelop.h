#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/ui/widgets/TextEffectObserver.h"

namespace Client::Game {

// A title caption with an optional mission line under it.
class StartTelop final : public Framework::SystemBehaviour {
public:
    using Callback = Engine::Callback<void()>;

    StartTelop() = default;
    StartTelop(const StartTelop&) = delete;
    StartTelop& operator=(const StartTelop&) = delete;
    ~StartTelop() override = default;

    Engine::Ref<Framework::TextEffectObserver> telop;
    Engine::Ref<Framework::TextEffectObserver> mission;

    // The title's end calls `onCompleted`; the mission line, shown only when
    // it has a text, ends on its own.
    void Play(const std::string& title, const std::string& missionText, Callback onCompleted);
};

} // namespace Client::Game
