/*
 * Collects the rows that share one product id; an unknown id gives an empty vector, not an error.
 */
#include "game/model/master/ProductMaster.h"

namespace Client::Game::Model::Master {

std::vector<const ProductModel*> ProductMaster::GetList(int productId) const
{
    std::vector<const ProductModel*> found;
    for (const auto& record : _AllList()) {
        if (record->productId == productId) {
            found.push_back(record.get());
        }
    }
    return found;
}

} // namespace Client::Game::Model::Master
