#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/collection/CollectionDialog.h"

namespace Client::Game {

// The collection dialog and its two cell templates, built in code and
// registered as templates.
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
};

} // namespace Client::Game
