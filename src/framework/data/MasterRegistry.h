#pragma once

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "framework/data/MasterTable.h"

namespace Client::Framework::Dao {

/// The table classes the master-data manager can build, by full class name
/// ("Client.Game.Model.Master.ItemMaster"), each with a factory that builds
/// the table from its parsed JSON list.
///
/// A layer registers its own tables once at start-up (the framework its
/// root and localization tables, the game the rest); registering a name
/// again replaces its factory.
class MasterRegistry final {
public:
    using Factory = std::function<std::unique_ptr<Master::MasterTable>(const nlohmann::json& list)>;

    MasterRegistry() = delete;

    static void Register(const std::string& fullName, Factory factory);

    /// Registers T under its own full class name.
    template <typename T> static void Register()
    {
        Register(FullNameOf<T>(), [](const nlohmann::json& list) { return std::make_unique<T>(list); });
    }

    /// Whether a class of that full name is registered.
    static bool Has(const std::string& fullName);
    /// The factory of that full name; null when there is none.
    static const Factory* Find(const std::string& fullName);

    /// T's full class name with "." between namespaces.
    template <typename T> static std::string FullNameOf()
    {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return Master::MasterTable::DottedName(status == 0 && demangled ? demangled.get() : typeid(T).name());
    }

private:
    static std::map<std::string, Factory>& _Factories();
};

} // namespace Client::Framework::Dao
