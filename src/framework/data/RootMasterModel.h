#pragma once

#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Framework::Dao::Model {

/// One table listed by the root table: its class name without namespace
/// (also its resource, cache file and version key name) and its version.
class RootMasterModel final : public ModelBase {
public:
    RootMasterModel() = default;
    explicit RootMasterModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string masterName;
    int version = 0;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<RootMasterModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Framework::Dao::Model
