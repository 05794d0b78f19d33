#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One row of a product: one item and its count, with the product's price and texts.
class ProductModel final : public Framework::Dao::Model::ModelBase {
public:
    ProductModel() = default;
    explicit ProductModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int productId = 0;
    int itemId = 0;
    int count = 0;
    int gemCost = 0;
    int coinCost = 0;
    std::string name;
    std::string comment;
    std::string thumbnail;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<ProductModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
