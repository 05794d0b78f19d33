#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/ProductModel.h"

namespace Client::Game::Model::Master {

/// The products, one row per item of a product.
class ProductMaster final : public Framework::Dao::Master::MasterBase<ProductModel> {
public:
    using MasterBase::MasterBase;

    /// Every record whose `productId` equals `productId`, in file order.
    std::vector<const ProductModel*> GetList(int productId) const;
};

} // namespace Client::Game::Model::Master
