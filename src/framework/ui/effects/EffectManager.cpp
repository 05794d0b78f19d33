/*
 * Plays pooled effects by their index in the template list and returns them to the pool when they
 * complete. Play gives null for an index outside the list, an empty slot, an effect suppressed by
 * the off mode or a failed creation, and onCompleted is then not called.
 */
#include "framework/ui/effects/EffectManager.h"

#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/ui/effects/ParticleObserver.h"

namespace Client::Framework {

void EffectManager::Initialize()
{
    SceneSingleton<EffectManager>::Initialize();
    effectOffMode = Core::PlayerPrefsEx::GetInt("EffectOffMode") == 1;
}

bool EffectManager::IsOffModeEffect(Effect effect)
{
    const int value = static_cast<int>(effect);
    // Both ranges include their ends; 11 and 12 lie between them and still play in off mode.
    return (value >= 5 && value <= 10) || (value >= 13 && value <= 16);
}

Engine::GameObject* EffectManager::Play(Effect effect, const Engine::Vector3& position, Callback onCompleted)
{
    const int index = static_cast<int>(effect);
    if (index < 0 || index >= static_cast<int>(effectTemplateList.size())) {
        return nullptr;
    }
    const Engine::Template* effectTemplate = effectTemplateList[static_cast<std::size_t>(index)];
    if (!effectTemplate || (effectOffMode && IsOffModeEffect(effect))) {
        return nullptr;
    }
    Engine::GameObject* object = ObjectPool::Instance().CreateObject(effectTemplate);
    if (!object) {
        return nullptr;
    }
    object->transform().localPosition = position + Engine::Vector3(0.0f, 0.0f, -1.0f);
    // Completion is reported only for objects that carry a ParticleObserver.
    if (ParticleObserver* observer = object->GetComponent<ParticleObserver>()) {
        // Bound to the effect's object: an effect that went with its scene
        // is not handed back to the next scene's pool.
        observer->Completed(Engine::Bind(object, [object, onCompleted] {
            // Back in the pool before the callback runs, so onCompleted must not go on using the
            // object.
            ObjectPool::Instance().DestroyPool(object);
            onCompleted();
        }));
    }
    return object;
}

} // namespace Client::Framework
