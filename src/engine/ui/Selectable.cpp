/*
 * Derives a control's look from two pointer flags and its interactability, then fades the target
 * graphic's tint to match. OnPointerEvent just records the flags and currentState works out the
 * state on demand. Update compares that state's colour with the goal of the running fade, so a
 * changed colour block or switch is picked up on the next update without any notification.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

namespace {

Color Scaled(const Color& c, float k)
{
    // Alpha is scaled and clamped too: 0.78 with a multiplier of 1.5 gives 1.17 and is stored as
    // 1.
    return Color{std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f),
        std::clamp(c.a * k, 0.0f, 1.0f)};
}

Color Lerp(const Color& a, const Color& b, float t)
{
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void Selectable::Awake()
{
    if (!targetGraphic) {
        targetGraphic = gameObject().GetComponent<Graphic>();
    }
}

bool Selectable::IsInteractable() const
{
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::currentState() const
{
    // The order sets the priority, so a disabled control looks disabled even while held.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    // Both flags are needed: sliding off a held control shows Normal, and sliding back shows
    // Pressed again, because leaving does not clear pointerDown.
    if (pointerDown && pointerInside) {
        return State::Pressed;
    }
    if (pointerInside) {
        return State::Highlighted;
    }
    return State::Normal;
}

Color Selectable::_TargetTint() const
{
    switch (currentState()) {
    case State::Normal:
        return Scaled(colors.normalColor, colors.colorMultiplier);
    case State::Highlighted:
        return Scaled(colors.highlightedColor, colors.colorMultiplier);
    case State::Pressed:
        return Scaled(colors.pressedColor, colors.colorMultiplier);
    case State::Disabled:
        return Scaled(colors.disabledColor, colors.colorMultiplier);
    }
    return Color::White();
}

void Selectable::Update()
{
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr || transition != Transition::ColorTint) {
        return;
    }
    const Color wanted = _TargetTint();
    if (!tintStarted) {
        // The first look is the state's colour at once, not a fade from white.
        tintStarted = true;
        fadeFrom = fadeTo = wanted;
        fadeElapsed = colors.fadeDuration;
    } else if (!(wanted == fadeTo)) {
        // Starting from the colour now on screen keeps an interrupted fade from jumping.
        fadeFrom = graphic->tintColor;
        fadeTo = wanted;
        fadeElapsed = 0.0f;
    }
    // Unscaled: menus keep fading while the game is paused or slowed.
    fadeElapsed += Time::unscaledDeltaTime();
    // A duration of zero or less finishes at once and avoids the division.
    const float t = colors.fadeDuration > 0.0f ? std::clamp(fadeElapsed / colors.fadeDuration, 0.0f, 1.0f) : 1.0f;
    graphic->tintColor = Lerp(fadeFrom, fadeTo, t);
}

bool Selectable::HandlesPointerEvent(Type type) const
{
    return type == Type::PointerEnter || type == Type::PointerExit || type == Type::PointerDown
        || type == Type::PointerUp;
}

void Selectable::OnPointerEvent(Type type, PointerEventData& /*eventData*/)
{
    switch (type) {
    case Type::PointerEnter:
        pointerInside = true;
        break;
    case Type::PointerExit:
        pointerInside = false;
        break;
    case Type::PointerDown:
        // A press on a disabled control is not remembered, so enabling it mid-hold does not make
        // it look pressed.
        pointerDown = IsInteractable();
        break;
    case Type::PointerUp:
        pointerDown = false;
        break;
    default:
        break;
    }
}

} // namespace Engine
