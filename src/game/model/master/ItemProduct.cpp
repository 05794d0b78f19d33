/*
 * Merges the rows of one product into a single object: the first row constructs it, and each
 * further row goes through Add.
 */
#include "game/model/master/ItemProduct.h"

namespace Client::Game::Model {

ItemProduct::ItemProduct(const Master::ProductModel& first)
    : productId(first.productId)
    , gemCost(first.gemCost)
    , name(first.name)
    , comment(first.comment)
    , thumbnail(first.thumbnail)
{
    itemDataList.push_back({first.itemId, first.count});
}

void ItemProduct::Add(const Master::ProductModel& row)
{
    // The row's productId is not compared, so the caller must pass rows of the same product; its
    // gemCost and thumbnail are ignored.
    itemDataList.push_back({row.itemId, row.count});
    // With names "", "Pack" and "Box" in row order, the result is "Pack".
    if (name.empty()) {
        name = row.name;
    }
    if (comment.empty()) {
        comment = row.comment;
    }
}

} // namespace Client::Game::Model
