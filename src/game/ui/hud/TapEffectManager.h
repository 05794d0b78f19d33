#pragma once

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/SceneSingleton.h"
#include "framework/ui/observers/AnimationObserver.h"

namespace Client::Game {

// Plays a small animation wherever the screen is touched, reusing the
// effects that have finished.
class TapEffectManager final : public Framework::SceneSingleton<TapEffectManager> {
public:
    enum class CanvasType { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    // The state every effect plays; its clip switches the effect off at its
    // end.
    static constexpr const char* StartAnimation = "Start";

    TapEffectManager() = default;
    TapEffectManager(const TapEffectManager&) = delete;
    TapEffectManager& operator=(const TapEffectManager&) = delete;
    ~TapEffectManager() override = default;

    // Resource path of the effect's template.
    std::string effectTemplateName;
    Engine::Ref<Engine::Camera> uiCamera;
    CanvasType canvasType = CanvasType::ScreenSpaceOverlay;
    // The effects made so far.
    std::vector<Engine::Ref<Framework::AnimationObserver>> touchEffectList;

    // Asks for the effect's template.
    void Initialize() override;
    // A touch that begins this frame plays an effect under it, unless a
    // load is pending.
    void Update() override;
    void OnTap(const Engine::PointerEventData& eventData);

private:
    Framework::AnimationObserver* _TakeEffect();
    void _Place(Framework::AnimationObserver& effect);
};

} // namespace Client::Game
