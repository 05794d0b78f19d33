#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// A trail behind a text: copies that appear one after another and fade
/// out while growing.
class TextBlur final : public SystemBehaviour {
public:
    static constexpr int BlurCount = 4;
    /// Seconds between two copies.
    static constexpr float Interval = 0.1f;

    /// Null: the object's own text.
    Engine::Ref<Engine::Text> baseText;
    /// 0 idle, 1 spawning, 2 fading.
    int step = 0;
    float time = 0.0f;
    int currentIndex = 0;

    /// Starts a trail when idle.
    void Play();
    bool IsPlaying() const { return step != 0; }
    /// Copies colour, size, font, alignment, rect size and text of the base
    /// text to every copy.
    void UpdateFontInfo();

    void Awake() override;
    void Start() override;
    void Update() override;

    const std::vector<Engine::Ref<Engine::Text>>& blurTextList() const { return copies; }

private:
    void _MakeCopies();

    std::vector<Engine::Ref<Engine::Text>> copies;
};

} // namespace Client::Framework
