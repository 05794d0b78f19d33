/*
 * Turns the start of a touch into a pooled animation. Update checks the input and the template,
 * _TakeEffect picks an inactive effect or makes a new one under this object, and _Place moves it
 * to the touch before it plays. touchEffectList is the pool, and an effect counts as free once its
 * game object is inactive. Nothing plays until the template that Initialize asks for has arrived.
 */
#include "game/ui/hud/TapEffectManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Game {

using Framework::AnimationObserver;
using Framework::InputManager;
using Framework::ResourceManager;

void TapEffectManager::Initialize()
{
    SceneSingleton<TapEffectManager>::Initialize();
    if (!effectTemplateName.empty()) {
        ResourceManager::Instance().LoadTemplates({effectTemplateName});
    }
}

void TapEffectManager::Update()
{
    if (InputManager::Instance().phase() != InputManager::Touch::Began) {
        return;
    }
    ResourceManager& resources = ResourceManager::Instance();
    // A touch skipped here is not remembered, so no effect appears for it once the load ends.
    if (resources.IsLoading() || !resources.IsGet(effectTemplateName)) {
        return;
    }
    AnimationObserver* effect = _TakeEffect();
    if (!effect) {
        return;
    }
    // Being active also marks the effect as taken, so the next _TakeEffect passes it over.
    effect->SetActive(true);
    _Place(*effect);
    effect->Play(StartAnimation);
}

void TapEffectManager::OnTap(const Engine::PointerEventData& /*eventData*/) { }

AnimationObserver* TapEffectManager::_TakeEffect()
{
    // Effects destroyed with a pooled parent leave dead handles behind.
    std::erase_if(touchEffectList, [](const Engine::Ref<AnimationObserver>& effect) { return !effect; });
    // The pool grows only when no effect is free: with two still playing, a third touch adds a
    // third entry, which later touches reuse.
    for (const Engine::Ref<AnimationObserver>& effect : touchEffectList) {
        if (!effect->cachedGameObject().activeSelf()) {
            return effect.Get();
        }
    }
    const Engine::Template* effectTemplate = ResourceManager::Instance().Get<Engine::Template>(effectTemplateName);
    if (!effectTemplate) {
        return nullptr;
    }
    Engine::GameObject& copy = effectTemplate->Instantiate(&cachedTransform());
    copy.transform().localPosition = Engine::Vector3(0.0f);
    copy.transform().localRotation = Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    AnimationObserver* observer = copy.GetComponent<AnimationObserver>();
    if (!observer) {
        Engine::Log::Warning("TapEffectManager: " + effectTemplateName + " has no AnimationObserver");
        observer = &copy.AddComponent<AnimationObserver>();
    }
    touchEffectList.emplace_back(observer);
    return observer;
}

void TapEffectManager::_Place(AnimationObserver& effect)
{
    InputManager& input = InputManager::Instance();
    Engine::Transform& node = effect.cachedTransform();
    // Only world space converts the touch through uiCamera; both screen space types take the path
    // below.
    if (canvasType == CanvasType::WorldSpace) {
        const Engine::Vector2 point = input.GetTouchScreenPosition(0, uiCamera.Get());
        node.SetPosition(Engine::Vector3(point, 0.0f));
        return;
    }
    const Engine::Vector2 screen = input.GetTouchPosition(0);
    // On an overlay the screen point is the place; inside the manager's rect
    // it becomes the matching local point, whatever the canvas scale.
    auto* rect = effect.cachedGameObject().GetComponent<Engine::RectTransform>();
    auto* parentRect = cachedGameObject().GetComponent<Engine::RectTransform>();
    Engine::Vector2 local{0.0f};
    if (rect && parentRect && parentRect->ScreenPointToLocal(screen, local)) {
        // With both anchors on the parent's pivot, anchoredPosition counts from the same origin as
        // the local point.
        rect->anchorMin = rect->anchorMax = parentRect->pivot;
        rect->anchoredPosition = local;
        return;
    }
    // Without both rects, or when the conversion fails, the raw screen point serves as the
    // position.
    node.SetPosition(Engine::Vector3(screen, 0.0f));
}

} // namespace Client::Game
