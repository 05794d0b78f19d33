/*
 * Plays registered flip-book motions on a sprite object. SetSpriteSheet loads the sprites and
 * SetAnimation registers motions; Play then picks a motion, OnUpdate turns elapsed seconds into
 * frame steps, and _ShowFrame finds the frame's sprite by name and applies its mirroring. The
 * motion table and name index are shared by all instances, while the sprites, frame and timer
 * belong to each one. Set the sheet before Play, or the frame's sprite is not found and a warning
 * is logged instead.
 */
#include "framework/ui/sprite/SpriteAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

std::map<std::string, SpriteAnimationModel>& SpriteAnimation::animationDict()
{
    static std::map<std::string, SpriteAnimationModel> motions;
    return motions;
}

std::map<std::string, int>& SpriteAnimation::cachedSpriteHashNames()
{
    static std::map<std::string, int> names;
    return names;
}

// Ends the life of every model handed out by GetAnimation, including the one Play keeps in
// `current`, so motions have to be registered and played again before the next frame step.
void SpriteAnimation::ClearSpriteCache()
{
    animationDict().clear();
    cachedSpriteHashNames().clear();
}

const SpriteAnimationModel* SpriteAnimation::GetAnimation(const std::string& key)
{
    const auto found = animationDict().find(key);
    return found == animationDict().end() ? nullptr : &found->second;
}

void SpriteAnimation::SetAnimation(const std::string& key, const SpriteAnimationModel& motion)
{
    // An existing entry is left untouched and map entries do not move on insertion, so the
    // pointers held by playing instances stay valid.
    animationDict().try_emplace(key, motion);
}

void SpriteAnimation::SetSpriteSheet(const std::string& file)
{
    if (file == sheetFile) {
        return;
    }
    cashedSprites = ResourceManager::Instance().GetAll<Engine::Sprite>(file);
    sheetFile = file;
    if (cashedSprites.empty()) {
        Engine::Log::Warning("SpriteSheet[" + file + "] has no sprites");
    }
    auto& names = cachedSpriteHashNames();
    for (std::size_t i = 0; i < cashedSprites.size(); ++i) {
        // The first name already in the index ends the indexing; names left out here are still
        // found by the search in _ShowFrame.
        if (names.contains(cashedSprites[i]->name)) {
            break;
        }
        names[cashedSprites[i]->name] = static_cast<int>(i);
    }
    // A new sheet drops the scale set earlier, so set the scale after the sheet.
    SetScale(1.0f);
}

void SpriteAnimation::SetScale(float scale)
{
    // Kept apart from the local scale because SetFlip derives its signs from it on every frame;
    // flipping the local scale itself would undo the mirroring each second time.
    baseScaleValue = Engine::Vector3(scale, scale, 1.0f);
    cachedTransform().localScale = baseScaleValue;
}

void SpriteAnimation::SetSprite(const std::string& name)
{
    CreateSprite(sheetFile, name);
}

void SpriteAnimation::Play(const std::string& key, float speed, bool blend)
{
    const SpriteAnimationModel* motion = GetAnimation(key);
    if (!motion || motion->spriteNameList.empty()) {
        return;
    }
    motionKey = key;
    increment = 1;
    current = motion;
    isPlaying = true;
    SetAnimationSpeed(speed);
    // Blending keeps the frame and the time gathered: from frame 3, a motion of 6 frames goes on
    // at 3, while one of 2 frames starts at 0.
    if (!blend || frame < 0 || frame >= motion->frameCount()) {
        frame = 0;
        gathered = 0.0f;
    }
    _ShowFrame();
}

void SpriteAnimation::Stop()
{
    isPlaying = false;
}

void SpriteAnimation::SetAnimationSpeed(float speed)
{
    // Stored as a factor on the interval: speed 2 gives 0.5, so a 0.1 s frame lasts 0.05 s. A
    // speed of zero or below stores 0, which OnUpdate takes as frozen.
    speedScaleValue = speed > 0.0f ? 1.0f / speed : 0.0f;
}

void SpriteAnimation::OnUpdate(float spf)
{
    if (!isPlaying || !current || speedScaleValue == 0.0f) {
        return;
    }
    gathered += spf;
    const float perFrame = current->interval * speedScaleValue;
    if (perFrame <= 0.0f) {
        // A motion without an interval moves one frame per update rather
        // than spinning forever.
        gathered = 0.0f;
        frame += increment;
    } else {
        if (gathered < perFrame) {
            return;
        }
        // A long update can pass several frames: at 0.05 s per frame, 0.12 s gathered moves two
        // frames and leaves about 0.02 s for the next update.
        while (gathered >= perFrame) {
            gathered -= perFrame;
            frame += increment;
        }
    }
    const int count = current->frameCount();
    if (frame < 0 || frame >= count) {
        switch (current->playType) {
        case SpriteAnimationModel::PlayType::Return: {
            // With 4 frames, running on to 4 gives edge 3 and turns back to 2; running down to -1
            // gives edge 0 and then 1. The second clamp keeps a one-frame motion at 0.
            const int edge = std::clamp(frame, 0, count - 1);
            increment = -increment;
            // Back from the end frame, which has just been shown.
            frame = std::clamp(edge + increment, 0, count - 1);
            break;
        }
        case SpriteAnimationModel::PlayType::Loop:
            frame = 0;
            break;
        case SpriteAnimationModel::PlayType::Once: {
            frame = count - 1;
            isPlaying = false;
            // isPlaying is cleared before the call so that a Play made by the handler stays in
            // force. The copy lets the handler replace onFinished while it runs.
            Callback finished = onFinished;
            if (finished) {
                finished();
            }
            return;
        }
        }
    }
    _ShowFrame();
}

void SpriteAnimation::SetFlip(bool flipX, bool flipY)
{
    Engine::Transform& node = cachedTransform();
    node.localScale = Engine::Vector3(
        flipX ? -baseScaleValue.x : baseScaleValue.x, flipY ? -baseScaleValue.y : baseScaleValue.y, node.localScale.z);
}

void SpriteAnimation::_ShowFrame()
{
    const std::string& name = current->spriteNameList[static_cast<std::size_t>(frame)];
    std::shared_ptr<Engine::Sprite> sprite;
    const auto& names = cachedSpriteHashNames();
    if (const auto found = names.find(name); found != names.end()) {
        const auto index = static_cast<std::size_t>(found->second);
        if (index < cashedSprites.size() && cashedSprites[index]->name == name) {
            sprite = cashedSprites[index];
        }
    }
    if (!sprite) {
        // The shared index points into another sheet for this name.
        const auto match = std::find_if(
            cashedSprites.begin(), cashedSprites.end(), [&name](const auto& each) { return each->name == name; });
        if (match != cashedSprites.end()) {
            sprite = *match;
        }
    }
    if (!sprite) {
        Engine::Log::Warning("SpriteSheet[" + sheetFile + "]もしくはその中の[" + name + "]がありません");
    } else {
        UpdateSprite(sprite);
    }
    SetFlip(current->FlipX(frame), current->FlipY(frame));
}

} // namespace Client::Framework
