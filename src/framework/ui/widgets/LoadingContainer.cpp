#include "framework/ui/widgets/LoadingContainer.h"

#include "engine/core/Log.h"

namespace Client::Framework {

void LoadingContainer::SetActive(bool active)
{
    if (active) {
        count += 1;
        if (rootImage) {
            rootImage->SetActive(true);
        }
        return;
    }
    if (count <= 0) {
        // An unmatched end would otherwise let the next request's end hide the
        // indicator while an earlier request is still open.
        Engine::Log::Warning("LoadingContainer: SetActive(false) without an open request");
        count = 0;
    } else {
        count -= 1;
    }
    if (count <= 0 && rootImage) {
        rootImage->SetActive(false);
    }
}

} // namespace Client::Framework
