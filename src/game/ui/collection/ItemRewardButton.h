#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// One reward of a bonus list: picture, text and the mark of a reward
// already received. Each part is optional in a layout.
class ItemRewardButton final : public Framework::SystemBehaviour {
public:
    ItemRewardButton() = default;
    ItemRewardButton(const ItemRewardButton&) = delete;
    ItemRewardButton& operator=(const ItemRewardButton&) = delete;
    ~ItemRewardButton() override = default;

    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemText;
    Engine::Ref<Engine::GameObject> getObject;
    Engine::Ref<Engine::Button> button;

    void SetText(const std::string& text);
    void SetItemSprite(std::shared_ptr<const Engine::Sprite> sprite);
    void Getted(bool on);
};

} // namespace Client::Game
