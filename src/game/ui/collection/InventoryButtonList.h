#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// One cell of the item inbox: thumbnail, item and count, comment and the
// time line (days left or the time it was received).
class InventoryButtonList final : public Framework::SystemBehaviour {
public:
    using ClickCallback = Engine::Callback<void(int, const std::string&)>;

    InventoryButtonList() = default;
    InventoryButtonList(const InventoryButtonList&) = delete;
    InventoryButtonList& operator=(const InventoryButtonList&) = delete;
    ~InventoryButtonList() override = default;

    // Gets the cell's index and its item text.
    ClickCallback onClicked;
    Engine::Ref<Engine::Image> topImage;
    Engine::Ref<Engine::Text> itemText;
    Engine::Ref<Engine::Text> commentText;
    Engine::Ref<Engine::Text> restDayText;
    int index = 0;

    // The item text is the name, followed by "x" and the count when more
    // than one.
    void SetText(const std::string& itemName, int count, const std::string& comment, const std::string& time);
    void SetSprite(std::shared_ptr<const Engine::Sprite> img);
    void SetIndex(int i) { index = i; }
    // Calls `onClicked`; the layout binds the cell's button to it.
    void OnClick();
};

} // namespace Client::Game
