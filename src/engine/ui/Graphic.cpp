/*
 * Gives a graphic its RectTransform, found or added on first use and then cached, and a default
 * hit test that accepts the whole rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake()
{
    rectTransform();
}

RectTransform& Graphic::rectTransform()
{
    if (cachedRect == nullptr) {
        cachedRect = gameObject().GetComponent<RectTransform>();
        if (cachedRect == nullptr) {
            cachedRect = &gameObject().AddComponent<RectTransform>();
        }
    }
    return *cachedRect;
}

bool Graphic::RaycastLocal(Vector2 /*localPoint*/)
{
    return true;
}

} // namespace Engine
