#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One day of a login bonus campaign and the product it grants.
class LoginBonusModel final : public Framework::Dao::Model::ModelBase {
public:
    LoginBonusModel() = default;
    explicit LoginBonusModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int bonusId = 0;
    int day = 0;
    int productId = 0;
    std::string openAt;
    std::string closeAt;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<LoginBonusModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
