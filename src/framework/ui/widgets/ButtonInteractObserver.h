#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Makes a button look enabled or disabled: it follows the button's
/// interactable flag and recolours every text and image of the element and
/// its children. `SetActive` enables or disables; it never hides.
class ButtonInteractObserver final : public SystemBehaviour {
public:
    Engine::Color enableTextColor = Engine::Color::White();
    Engine::Color unableTextColor{0.8f, 0.8f, 0.8f, 1.0f};
    /// The state applied last.
    bool interactable = true;

    /// The image takes hits only when active, texts and images take the
    /// enabled or disabled colour, the button becomes interactable or not.
    void SetActive(bool active) override;
    /// The button's interactable flag (false without a button).
    bool IsActive();

    void Start() override;
    /// Re-applies the look only in frames where the button's flag changed.
    void Update() override;

private:
    void _LookUp();

    bool lookedUp = false;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::vector<Engine::Ref<Engine::Text>> texts;
    std::vector<Engine::Ref<Engine::Image>> images;
};

} // namespace Client::Framework
