#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerEventHandler.h"

namespace Engine {

/// Base of the controls (buttons, input fields): the interactable switch,
/// the pointer state and the colour-tint transition of the target graphic.
class Selectable : public Component, public IPointerEventHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    /// The tints of each state, times `colorMultiplier`.
    struct ColorBlock {
        Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        /// Seconds (unscaled) a change of tint takes.
        float fadeDuration = 0.1f;
    };

    Selectable() = default;
    Selectable(const Selectable&) = delete;
    Selectable& operator=(const Selectable&) = delete;
    Selectable(Selectable&&) = delete;
    Selectable& operator=(Selectable&&) = delete;
    ~Selectable() override = default;

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic the tint applies to; by default the object's own graphic.
    Ref<Graphic> targetGraphic;

    /// `interactable` and no canvas group above forbids interaction.
    bool IsInteractable() const;
    State currentState() const;

    void Awake() override;
    /// Moves the tint towards the current state's colour.
    void Update() override;

    bool HandlesPointerEvent(Type type) const override;
    void OnPointerEvent(Type type, PointerEventData& eventData) override;

protected:
    bool isPointerInside() const { return pointerInside; }
    bool isPointerDown() const { return pointerDown; }

private:
    Color _TargetTint() const;

    bool pointerInside = false;
    bool pointerDown = false;
    Color fadeFrom = Color::White();
    Color fadeTo = Color::White();
    float fadeElapsed = 0.0f;
    bool tintStarted = false;
};

} // namespace Engine
