#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data/MasterTable.h"
#include "framework/data/ModelBase.h"

namespace Client::Framework::Dao::Master {

/// Base of every master table: the records of one JSON array, keyed by
/// their `DictionaryKey` (the decimal text of the id) and kept in file
/// order. Tables are read-only once built.
template <typename T> class MasterBase : public MasterTable {
    static_assert(std::is_base_of_v<Model::ModelBase, T>, "records derive from ModelBase");

public:
    using Record = T;

    /// Builds one T per element of `list`, in order. Throws BuildError when
    /// `list` is not an array, an element is not an object or two records
    /// share a key, and ModelBase::FieldError on a value a field cannot take.
    explicit MasterBase(const nlohmann::json& list)
    {
        if (!list.is_array()) {
            throw BuildError("a table must be a list");
        }
        records.reserve(list.size());
        for (const nlohmann::json& element : list) {
            if (!element.is_object()) {
                throw BuildError("element " + std::to_string(records.size()) + " is not an object");
            }
            auto record = std::make_unique<T>();
            record->Initialize(element);
            const std::string key = record->DictionaryKey();
            if (!modelDict.emplace(key, record.get()).second) {
                throw BuildError("the key " + key + " is used twice");
            }
            records.push_back(std::move(record));
        }
    }

    /// Every record, in the order they were added (file order).
    std::vector<const T*> GetAllRecord() const
    {
        std::vector<const T*> all;
        all.reserve(records.size());
        for (const auto& record : records) {
            all.push_back(record.get());
        }
        return all;
    }

    /// The record with that key, or null.
    const T* GetRecord(const std::string& modelkey) const
    {
        const auto found = modelDict.find(modelkey);
        return found == modelDict.end() ? nullptr : found->second;
    }

    /// No filtering is offered: always null.
    template <typename... Args> const T* Where(const Args&...) const { return nullptr; }

    std::size_t Count() const override { return records.size(); }

    /// Record key to record.
    std::unordered_map<std::string, const T*> modelDict;

protected:
    /// The records in file order; lookups scan it and return the first match.
    const std::vector<std::unique_ptr<T>>& _AllList() const { return records; }

private:
    std::vector<std::unique_ptr<T>> records;
};

} // namespace Client::Framework::Dao::Master
