/*
 * Fills one reward cell. Each setter touches a single part and skips it when absent, so they can
 * be called in any order.
 */
#include "game/ui/collection/ItemRewardButton.h"

#include <utility>

namespace Client::Game {

void ItemRewardButton::SetText(const std::string& text)
{
    if (itemText) {
        itemText->text = text;
    }
}

void ItemRewardButton::SetItemSprite(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (itemImage) {
        itemImage->sprite = std::move(sprite);
    }
}

void ItemRewardButton::Getted(bool on)
{
    if (getObject) {
        getObject->SetActive(on);
    }
}

} // namespace Client::Game
