#pragma once

#include <string>
#include <vector>

#include "game/model/master/ProductModel.h"

namespace Client::Game::Model {

/// One product put together from its rows of the product table: the price
/// and texts of its first row and one item entry per row, in row order.
class ItemProduct final {
public:
    struct ItemData {
        int itemId = 0;
        int count = 0;
    };

    /// Takes `productId`, `gemCost`, `thumbnail`, `name` and `comment` of the
    /// first row (`coinCost` stays 0) and adds its item.
    explicit ItemProduct(const Master::ProductModel& first);

    /// Adds the row's item; fills `name` and `comment` only while empty.
    void Add(const Master::ProductModel& row);

    int productId = 0;
    int gemCost = 0;
    int coinCost = 0;
    std::string name;
    std::string comment;
    std::string thumbnail;
    std::vector<ItemData> itemDataList;
};

} // namespace Client::Game::Model
