/*
 * Keeps scene builders in one process-wide map keyed by name and hands them out without running
 * them.
 */
#include "engine/core/SceneRegistry.h"

#include <map>

namespace Engine {

namespace {
// Created on first use, so static initialisers in other source files can register scenes whatever
// order they run in.
std::map<std::string, SceneRegistry::Builder>& _Scenes()
{
    static std::map<std::string, SceneRegistry::Builder> scenes;
    return scenes;
}
} // namespace

void SceneRegistry::Register(const std::string& name, Builder builder)
{
    _Scenes()[name] = std::move(builder);
}

bool SceneRegistry::Has(const std::string& name)
{
    return _Scenes().count(name) > 0;
}

const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name)
{
    auto it = _Scenes().find(name);
    // Map entries do not move, so the pointer survives later registrations; replacing the same
    // name changes the builder seen through it.
    return it == _Scenes().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : _Scenes()) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
