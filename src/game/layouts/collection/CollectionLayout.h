#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/collection/CollectionDialog.h"
#include "game/ui/collection/InventoryDialog.h"

namespace Client::Game {

// The collection and inventory dialogs and their cell templates, built in
// code and registered as templates.
class CollectionLayout final {
public:
    static constexpr const char* CollectionDialogTemplateName = "Templates/UI/Collection/CollectionDialog";
    static constexpr const char* CubicItemButtonTemplateName = "Templates/UI/Collection/CubicItemButton";
    static constexpr const char* BgItemButtonTemplateName = "Templates/UI/Collection/BgItemButton";
    static constexpr const char* InventoryDialogTemplateName = "Templates/UI/Collection/InventoryDialog";
    static constexpr const char* InventoryNonRecievedButtonTemplateName
        = "Templates/UI/Collection/InventoryNonRecievedButton";
    static constexpr const char* InventoryRecievedButtonTemplateName
        = "Templates/UI/Collection/InventoryRecievedButton";

    CollectionLayout() = delete;

    // Registers the templates (once per process).
    static void RegisterTemplates();

    // A collection dialog under `parent` (a full-screen panel, inactive until
    // `Show`). The parent should be a canvas drawn below the scene's general
    // dialogs, which the collection opens over itself.
    static CollectionDialog& BuildCollectionDialog(Engine::Transform* parent);
    // An inventory dialog under `parent`, inactive until `Show`; its
    // `inventory` is left for the opener to set.
    static InventoryDialog& BuildInventoryDialog(Engine::Transform* parent);
};

} // namespace Client::Game
