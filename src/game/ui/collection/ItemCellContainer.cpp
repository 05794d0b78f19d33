/*
 * Presents one item and reports clicks with the type and id stored by SetItemData(). SetName() and
 * SetLevel() write the same label, so the later call wins.
 */
#include "game/ui/collection/ItemCellContainer.h"

#include <utility>

namespace Client::Game {

void ItemCellContainer::SetImage(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (itemImage) {
        itemImage->sprite = std::move(sprite);
    }
}

void ItemCellContainer::SetName(const std::string& text)
{
    if (levelText) {
        levelText->text = text;
    }
}

void ItemCellContainer::SetNew(bool on)
{
    if (newObject) {
        newObject->SetActive(on);
    }
}

void ItemCellContainer::SetItemData(int equipmentType, int id)
{
    type = equipmentType;
    itemId = id;
}

void ItemCellContainer::SetLevel(int level)
{
    // Level 0 still shows "Lv0"; -1 clears the label.
    SetName(level < 0 ? std::string() : "Lv" + std::to_string(level));
}

// Rarity 3 lights stars 0 to 2, puts the row at x = 0 and picks the normal frame; rarity 4 lights
// one more, shifts the row to -10 and picks silver. A rarity beyond starList lights every star
// there is.
void ItemCellContainer::SetRarity(int rarity)
{
    for (std::size_t i = 0; i < starList.size(); ++i) {
        if (starList[i]) {
            starList[i]->SetActive(static_cast<int>(i) < rarity);
        }
    }
    if (starRoot) {
        Engine::Vector3 position = starRoot->transform().localPosition;
        position.x = rarity % 2 != 0 ? 0.0f : EvenStarOffset;
        starRoot->transform().localPosition = position;
    }
    if (frameImage) {
        frameImage->sprite = rarity == 4 ? silverFrame : (rarity > 4 ? goldFrame : normalFrame);
    }
}

void ItemCellContainer::OnClick()
{
    if (onClicked) {
        onClicked(type, itemId);
    }
}

} // namespace Client::Game
