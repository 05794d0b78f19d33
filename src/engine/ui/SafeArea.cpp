/*
 * Links itself to the object's RectTransform, adding one on Awake if none exists, and leaves the
 * anchor work to that rect's layout, which Apply triggers at once.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void SafeArea::Awake()
{
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &gameObject().AddComponent<RectTransform>();
    }
    rect->safeArea = this;
}

void SafeArea::Apply()
{
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) {
        rect->safeArea = this;
        // A layout query applies the safe area.
        rect->rect();
    }
}

} // namespace Engine
