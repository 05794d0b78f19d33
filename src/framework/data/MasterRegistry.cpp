/*
 * Keeps the table factories in one process-wide map from full class name to factory.
 */
#include "framework/data/MasterRegistry.h"

namespace Client::Framework::Dao {

void MasterRegistry::Register(const std::string& fullName, Factory factory)
{
    _Factories()[fullName] = std::move(factory);
}

bool MasterRegistry::Has(const std::string& fullName)
{
    return _Factories().contains(fullName);
}

const MasterRegistry::Factory* MasterRegistry::Find(const std::string& fullName)
{
    const auto& factories = _Factories();
    const auto found = factories.find(fullName);
    // The pointer leads into a map node, so it stays valid while other names are registered.
    return found == factories.end() ? nullptr : &found->second;
}

std::map<std::string, MasterRegistry::Factory>& MasterRegistry::_Factories()
{
    // Created on first use, so registration works even during static initialization.
    static std::map<std::string, Factory> factories;
    return factories;
}

} // namespace Client::Framework::Dao
