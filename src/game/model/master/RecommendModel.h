/*
 * Holds one recommended application as plain text fields and an integer, described to the base
 * class through the field list.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One recommended application with its store links and weight.
class RecommendModel final : public Framework::Dao::Model::ModelBase {
public:
    RecommendModel() = default;
    // Runs after the members have their defaults, and virtual calls made from here reach this
    // class's own _Fields.
    explicit RecommendModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string bundle_id;
    std::string ios_url;
    std::string android_url;
    std::string text;
    std::string image_url;
    int lot = 0;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<RecommendModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
