/*
 * Shows one inbox entry and reports clicks with its index and the text on display, so the listener
 * can name the item without a lookup.
 */
#include "game/ui/collection/InventoryButtonList.h"

#include <utility>

namespace Client::Game {

void InventoryButtonList::SetText(
    const std::string& itemName, int count, const std::string& comment, const std::string& time)
{
    if (itemText) {
        // A count of 3 for "Gem" gives "Gemx3"; 1 or less gives plain "Gem".
        itemText->text = count > 1 ? itemName + "x" + std::to_string(count) : itemName;
    }
    if (commentText) {
        commentText->text = comment;
    }
    if (restDayText) {
        restDayText->text = time;
    }
}

void InventoryButtonList::SetSprite(std::shared_ptr<const Engine::Sprite> img)
{
    if (topImage) {
        // Without a picture the image would draw a plain box.
        topImage->enabled = img != nullptr;
        // Moved last, since the null test above needs the pointer intact.
        topImage->sprite = std::move(img);
    }
}

void InventoryButtonList::OnClick()
{
    if (onClicked) {
        onClicked(index, itemText ? itemText->text : std::string());
    }
}

} // namespace Client::Game
