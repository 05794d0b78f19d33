#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/data/MasterTable.h"

namespace Client::Framework::Dao {

/// The process-wide registry of built master tables, by table name
/// ("ItemMaster").
class Heap final : public Singleton<Heap> {
public:
    /// Adds a table. A name that is already there is an error (logged) and
    /// the first table stays; callers check `HasKey` first.
    void Set(const std::string& name, std::unique_ptr<Master::MasterTable> table);
    /// The table of that name, or null.
    Master::MasterTable* Get(const std::string& name) const;
    bool HasKey(const std::string& name) const;
    void AllClear();

    std::map<std::string, std::unique_ptr<Master::MasterTable>> data;
};

} // namespace Client::Framework::Dao
