#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// The declaration of one scenario variable: its key, value type and default.
class ScriptVarModel final : public Framework::Dao::Model::ModelBase {
public:
    ScriptVarModel() = default;
    explicit ScriptVarModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string key;
    std::string type;
    std::string value;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<ScriptVarModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
