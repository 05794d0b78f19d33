#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Client::Framework {

/// Enables or disables a button and greys its texts; unlike
/// `ButtonInteractObserver` it does not follow the button by itself.
class ButtonObserver final : public Engine::Component {
public:
    bool textEffective = true;
    Engine::Color enableTextColor = Engine::Color::White();
    Engine::Color unableTextColor{0.5f, 0.5f, 0.5f, 1.0f};

    void SetActive(bool active);

private:
    void _LookUp();

    bool lookedUp = false;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::vector<Engine::Ref<Engine::Text>> texts;
};

} // namespace Client::Framework
