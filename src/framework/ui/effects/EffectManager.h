#pragma once

#include <array>
#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework {

/// Places numbered particle effects in the scene and takes them back into
/// the pool once their particles have died.
class EffectManager final : public SceneSingleton<EffectManager> {
public:
    enum class Effect {
        Erace = 0,
        AbilityAround = 1,
        Create = 2,
        AbilityStripeY = 3,
        AbilityStripeX = 4,
        EraceRed = 5,
        EraceGreen = 6,
        EraceBlue = 7,
        EraceYellow = 8,
        EraceOrange = 9,
        EracePurple = 10,
        GachaSR = 11,
        GachaSSR = 12,
        EraceBlock = 13,
        EraceJelly1 = 14,
        EraceJelly2 = 15,
        EraceJelly3 = 16,
        Num = 17
    };
    enum class SaveKey { EffectOffMode = 0 };
    using Callback = Engine::Callback<void()>;

    Engine::Ref<Engine::GameObject> bgRoot;
    /// One template per effect, set in the scene; null for none.
    std::array<const Engine::Template*, static_cast<int>(Effect::Num)> effectTemplateList{};
    const Engine::Template* effectBloodTemplate = nullptr;
    bool effectOffMode = false;

    /// Reads the stored effect switch.
    void Initialize() override;
    /// An instance of the effect's template one unit in front of `position`,
    /// or null (no template, or an "Erace" effect while effects are off).
    Engine::GameObject* Play(Effect effect, const Engine::Vector3& position, Callback onCompleted = nullptr);
    /// Whether `effect` is switched off by the effect-off mode.
    static bool IsOffModeEffect(Effect effect);
};

} // namespace Client::Framework
