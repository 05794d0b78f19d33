#pragma once

#include <vector>

#include "game/model/master/ItemInventoryModel.h"

namespace Client::Game {

// What the inventory dialog needs of the item inbox: its pending and
// received lists and the two ways to receive.
class IItemInventory {
public:
    IItemInventory() = default;
    IItemInventory(const IItemInventory&) = delete;
    IItemInventory& operator=(const IItemInventory&) = delete;
    virtual ~IItemInventory() = default;

    // Pending entries, oldest first.
    virtual const std::vector<Model::ItemInventoryModel>& GetItemInventryList() const = 0;
    // Received entries, oldest first.
    virtual const std::vector<Model::ItemInventoryModel>& GetRecievedInventryList() const = 0;
    // Credits the pending entry at `index` and moves it to the history.
    virtual void Recieve(int index, bool save) = 0;
    virtual void AllRecieve() = 0;
};

} // namespace Client::Game
