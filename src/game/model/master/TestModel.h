/*
 * Holds a test record with one integer and one string.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// A record of the test table.
class TestModel final : public Framework::Dao::Model::ModelBase {
public:
    TestModel() = default;
    // The defaults are already in place when Initialize runs, as member initialisers come before
    // the constructor body.
    explicit TestModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int Data1 = 0;
    std::string Data2;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<TestModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
