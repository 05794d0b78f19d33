#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Client::Framework {

/// Plays a sound effect on every click of the object's button.
class ButtonSE final : public Engine::Component {
public:
    std::string seName = "click";

    void Awake() override;
    /// Hooks the button up when it was added after this component.
    void Start() override;

private:
    void _Hook();

    Engine::Ref<Engine::Button> button;
    bool initalize = false;
};

} // namespace Client::Framework
