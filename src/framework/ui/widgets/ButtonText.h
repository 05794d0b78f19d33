#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Colours a button's texts by its interactable flag.
class ButtonText final : public SystemBehaviour {
public:
    Engine::Color enableTextColor = Engine::Color::White();
    Engine::Color unableTextColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool interactable = true;
    /// Null: the object's own button.
    Engine::Ref<Engine::Button> button;
    /// Empty: the object's own text.
    std::vector<Engine::Ref<Engine::Text>> _textList;

    /// Recolours the texts and records the state; the object stays shown.
    void SetActive(bool active) override;
    void Start() override;
    void Update() override;

private:
    void _LookUp();

    bool lookedUp = false;
};

} // namespace Client::Framework
