#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// The look of a tab: white when it is the selected one, grey otherwise.
/// The button itself is left alone.
class TabButton final : public SystemBehaviour {
public:
    Engine::Color enableTextColor = Engine::Color::White();
    Engine::Color unableTextColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Empty: every text in the element's children.
    std::vector<Engine::Ref<Engine::Text>> _textList;

    void SetActive(bool active) override;

private:
    void _LookUp();

    bool lookedUp = false;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
};

} // namespace Client::Framework
