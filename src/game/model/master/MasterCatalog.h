#pragma once

#include <string>
#include <vector>

namespace Client::Game::Model::Master {

/// The game's master table classes, for the master-data manager's registry.
class MasterCatalog final {
public:
    MasterCatalog() = delete;

    /// Registers every table class of the game (and the framework's own),
    /// so `CreateHeap` can build them by name. Call once at start-up, before
    /// the master data is loaded; calling again is harmless.
    static void RegisterAll();
    /// The class names of the game's tables, without namespace.
    static const std::vector<std::string>& TableNames();
};

} // namespace Client::Game::Model::Master
