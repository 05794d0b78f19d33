#pragma once

#include <stdexcept>
#include <string>

namespace Client::Framework::Dao::Master {

/// What the registry (`Heap`) holds: any built master table, whatever its
/// record type. `MasterBase<T>` is the one implementation.
class MasterTable {
public:
    /// A table whose JSON cannot be built: an element that is not an
    /// object, a value a field cannot take, two records with one key.
    class BuildError final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    MasterTable() = default;
    MasterTable(const MasterTable&) = delete;
    MasterTable& operator=(const MasterTable&) = delete;
    MasterTable(MasterTable&&) = delete;
    MasterTable& operator=(MasterTable&&) = delete;
    virtual ~MasterTable() = default;

    /// The table's full class name with "." between namespaces
    /// ("Client.Game.Model.Master.ItemMaster"), computed on first use.
    virtual std::string DictionaryKey() const;
    /// How many records the table holds.
    virtual std::size_t Count() const = 0;

    /// The full dotted class name of a C++ type name such as
    /// "Client::Game::Model::Master::ItemMaster".
    static std::string DottedName(std::string cppName);

private:
    mutable std::string dictionaryKey;
};

} // namespace Client::Framework::Dao::Master
