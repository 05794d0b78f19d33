#pragma once

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Colours a child element (its own image and text) by the parent
/// element's button.
class ButtonChildObject final : public SystemBehaviour {
public:
    Engine::Color enableTextColor = Engine::Color::White();
    Engine::Color unableTextColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// The parent element's button, taken on start.
    Engine::Ref<Engine::Button> button;
    bool interactable = true;

    /// Records the state and recolours the own image and text; the object
    /// stays shown.
    void SetActive(bool active) override;
    void Start() override;
    void Update() override;
};

} // namespace Client::Framework
