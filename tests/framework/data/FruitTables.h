/*
 * Defines two tables over one record type and registers them, so that tests can load them by name
 * next to the framework's own tables.
 */
#pragma once

#include <string>

#include "framework/data/MasterBase.h"
#include "framework/data/MasterManager.h"
#include "framework/data/MasterRegistry.h"
#include "framework/data/ModelBase.h"

// Small tables of the tests' own, with one field of every kind a record can
// have. Their full names are "Tests.Master.FruitMaster" and so on.
namespace Tests::Master {

class FruitModel final : public Client::Framework::Dao::Model::ModelBase {
public:
    FruitModel() = default;
    // Initialize runs in this constructor body, where the virtual _Fields already resolves to
    // FruitModel's list.
    explicit FruitModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string name;
    int price = 0;
    float weight = 0.0f;
    bool fresh = false;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<FruitModel>(); }

protected:
    const FieldList& _Fields() const override
    {
        // Built on the first call and shared by all records, as the bindings hold member pointers
        // rather than addresses within one object.
        static const FieldList fields = {_Bind("name", &FruitModel::name), _Bind("price", &FruitModel::price),
            _Bind("weight", &FruitModel::weight), _Bind("fresh", &FruitModel::fresh)};
        return fields;
    }
};

class FruitMaster final : public Client::Framework::Dao::Master::MasterBase<FruitModel> {
public:
    using MasterBase::MasterBase;
};

// Shares the record type with FruitMaster; the separate class is what makes it a table with its
// own name.
class ShelfMaster final : public Client::Framework::Dao::Master::MasterBase<FruitModel> {
public:
    using MasterBase::MasterBase;
};

inline constexpr const char* Namespace = "Tests.Master";

inline void RegisterFruitTables()
{
    Client::Framework::Dao::MasterManager::RegisterFrameworkMasters();
    Client::Framework::Dao::MasterRegistry::Register<FruitMaster>();
    Client::Framework::Dao::MasterRegistry::Register<ShelfMaster>();
}

} // namespace Tests::Master
