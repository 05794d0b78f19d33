/*
 * Plays sprite-sequence motions registered under string keys. Play selects a motion and draws its
 * first frame; OnUpdate then gathers time until the motion's interval is reached, moves the frame
 * index and draws through _ShowFrame. The sheet file has to be set before Play, because the first
 * frame is drawn at once.
 */
#include "framework/ui/widgets/ImageAnimation.h"

namespace Client::Framework {

void ImageAnimation::SetSpriteSheetFile(const std::string& file)
{
    spriteSheetFile = file;
}

void ImageAnimation::SetAnimation(const std::string& key, const SpriteAnimationModel& motion)
{
    animationDict.try_emplace(key, motion);
}

const SpriteAnimationModel* ImageAnimation::currentAnimationModel() const
{
    return current;
}

void ImageAnimation::Play(const std::string& key)
{
    const auto found = animationDict.find(key);
    if (found == animationDict.end() || found->second.spriteNameList.empty()) {
        return;
    }
    currentMotionKey = key;
    currentIncrement = 1;
    currentFrame = 0;
    interval = 0.0f;
    // Points into animationDict; adding other keys leaves map entries in place, but erasing this
    // one would leave the pointer dangling.
    current = &found->second;
    _ShowFrame();
}

void ImageAnimation::Play(const std::string& key, const Engine::Callback<void(const std::string&)>& /*keyFrame*/,
    const Engine::Callback<void()>& /*completed*/)
{
    Play(key);
}

void ImageAnimation::OnUpdate(float spf)
{
    if (!current) {
        return;
    }
    interval += spf;
    if (interval < current->interval) {
        return;
    }
    // Surplus time is dropped, so a long frame still advances by one step.
    interval = 0.0f;
    currentFrame += currentIncrement;
    if (currentFrame < 0 || currentFrame >= current->frameCount()) {
        switch (current->playType) {
        case SpriteAnimationModel::PlayType::Return:
            // The end frame shows once more on the way back.
            currentFrame -= currentIncrement;
            // With three frames the order is 0, 1, 2, 2, 1, 0, 0, 1.
            currentIncrement = -currentIncrement;
            break;
        case SpriteAnimationModel::PlayType::Loop:
            currentFrame = 0;
            break;
        case SpriteAnimationModel::PlayType::Once:
            currentFrame -= currentIncrement;
            // Makes later updates return early, while the last image stays.
            current = nullptr;
            return;
        }
    }
    _ShowFrame();
}

void ImageAnimation::_ShowFrame()
{
    CreateImage(spriteSheetFile, current->spriteNameList[static_cast<std::size_t>(currentFrame)]);
}

} // namespace Client::Framework
