/*
 * Registers a numbered run of sprite frames as named motions and later picks one of them by
 * direction. The two halves meet through the stored key: registration appends direction letters to
 * it and playback builds the same names again, so CreateSpriteAnimation has to come before Play.
 */
#include "framework/ui/effects/EffectObserver.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/format/StringFormat.h"

namespace Client::Framework {

SpriteAnimation& EffectObserver::spriteAnimation()
{
    if (!_spriteAnimation) {
        SpriteAnimation* found = gameObject().GetComponent<SpriteAnimation>();
        _spriteAnimation = found ? found : &gameObject().AddComponent<SpriteAnimation>();
    }
    return *_spriteAnimation;
}

void EffectObserver::CreateSpriteAnimation(const std::string& motionKey, float interval,
    const std::string& spriteSheetName, const std::string& spriteFormatName, int count, FlipType type)
{
    std::vector<std::string> names;
    // With the format "spark{0}" and a count of 3 the frames are spark0, spark1 and spark2; a
    // count of zero or less gives none.
    for (int i = 0; i < count; ++i) {
        names.push_back(Core::StringFormat::Format(spriteFormatName, i));
    }
    key = motionKey;
    SpriteAnimation& animation = spriteAnimation();
    animation.SetSpriteSheet(spriteSheetName);
    using Play = SpriteAnimationModel::PlayType;
    // The variants share one frame list and interval; only the name and the mirroring differ.
    const auto add = [&](const std::string& name, bool flipX, bool flipY) {
        SpriteAnimation::SetAnimation(name, SpriteAnimationModel(name, interval, Play::Once, flipX, flipY, names));
    };
    switch (type) {
    case FlipType::SpriteAnimation:
        add(key, false, false);
        break;
    case FlipType::SpriteFlipAnimation:
        add(key + "L", false, false);
        add(key + "R", true, false);
        break;
    case FlipType::SpriteDirAnimation:
        add(key + "L", false, true);
        add(key + "R", true, false);
        add(key + "U", true, true);
        add(key + "D", true, false);
        break;
    }
}

void EffectObserver::Play(int dir, Callback onFinished)
{
    static const char* const Suffix[] = {"U", "R", "D", "L"};
    // With the key "hit", dir 1 gives "hitR" and dir -1 or 4 gives plain "hit". The name must be
    // one the chosen FlipType registered: SpriteFlipAnimation adds just L and R, SpriteAnimation
    // just the plain key.
    const std::string name = (dir >= 0 && dir <= 3) ? key + Suffix[dir] : key;
    SpriteAnimation& animation = spriteAnimation();
    // Both branches assign, so a callback from an earlier Play never carries over. A caller who
    // passes one also takes over the hiding.
    if (!onFinished.empty()) {
        animation.onFinished = std::move(onFinished);
    } else {
        animation.onFinished = {animation, [&animation] { animation.SetActive(false); }};
    }
    Engine::Log::Info("Effect:" + name);
    animation.Play(name, 1.0f, false);
}

void EffectObserver::OnUpdate()
{
    spriteAnimation().OnUpdate(Engine::Time::deltaTime());
}

} // namespace Client::Framework
