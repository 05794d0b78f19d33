/*
 * Owns the built tables by name and lends them out as raw pointers.
 */
#include "framework/data/Heap.h"

#include "engine/core/Log.h"

namespace Client::Framework::Dao {

void Heap::Set(const std::string& name, std::unique_ptr<Master::MasterTable> table)
{
    if (data.contains(name)) {
        // The refused table is destroyed when this call returns, since the parameter owns it.
        Engine::Log::Error("Heap already holds " + name);
        return;
    }
    data.emplace(name, std::move(table));
}

Master::MasterTable* Heap::Get(const std::string& name) const
{
    const auto found = data.find(name);
    return found == data.end() ? nullptr : found->second.get();
}

bool Heap::HasKey(const std::string& name) const
{
    return data.contains(name);
}

void Heap::AllClear()
{
    // Destroys the tables, so pointers obtained earlier from Get dangle afterwards.
    data.clear();
}

} // namespace Client::Framework::Dao
