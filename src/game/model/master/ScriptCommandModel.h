#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One row of the scenario program: a command, its arguments and its text.
class ScriptCommandModel final : public Framework::Dao::Model::ModelBase {
public:
    ScriptCommandModel() = default;
    explicit ScriptCommandModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string command;
    std::string arg1;
    std::string arg2;
    std::string arg3;
    std::string arg4;
    std::string arg5;
    std::string arg6;
    std::string text;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<ScriptCommandModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
