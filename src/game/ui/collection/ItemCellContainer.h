#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// One item of a result or equipment list: picture, name or level, rarity
// stars and frame, and the mark of a new item.
class ItemCellContainer final : public Framework::SystemBehaviour {
public:
    using ClickCallback = Engine::Callback<void(int, int)>;

    // Local x of the star row for an even number of stars, which keeps the
    // row centred on the cell.
    static constexpr float EvenStarOffset = -10.0f;

    ItemCellContainer() = default;
    ItemCellContainer(const ItemCellContainer&) = delete;
    ItemCellContainer& operator=(const ItemCellContainer&) = delete;
    ~ItemCellContainer() override = default;

    // Gets the equipment type and the item id.
    ClickCallback onClicked;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<Engine::RectTransform> starRoot;
    std::vector<Engine::Ref<Engine::GameObject>> starList;
    Engine::Ref<Engine::GameObject> newObject;
    std::shared_ptr<const Engine::Sprite> normalFrame;
    std::shared_ptr<const Engine::Sprite> silverFrame;
    std::shared_ptr<const Engine::Sprite> goldFrame;
    int type = 0;
    int itemId = 0;

    void SetImage(std::shared_ptr<const Engine::Sprite> sprite);
    // Shown in `levelText`.
    void SetName(const std::string& text);
    void SetNew(bool on);
    void SetItemData(int equipmentType, int id);
    // Empty below 0, otherwise "Lv" and the level.
    void SetLevel(int level);
    // Stars below `rarity` shown; silver frame at 4, gold above.
    void SetRarity(int rarity);
    // Calls `onClicked`; the layout binds the cell's button to it.
    void OnClick();
};

} // namespace Client::Game
