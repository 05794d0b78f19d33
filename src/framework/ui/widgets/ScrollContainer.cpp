/*
 * Moves a scroll view to a list item by turning the item's index into a normalized position, after
 * a short wait.
 */
#include "framework/ui/widgets/ScrollContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Client::Framework {

float ScrollContainer::ItemPosition(float contentSize, int itemCount, int index)
{
    const float length = contentSize * 2.0f;
    if (itemCount <= 0 || length <= 0.0f) {
        return 1.0f;
    }
    // For contentSize 500, 10 items and index 3: length is 1000, p is (100 + 15) * 3 / 1000 =
    // 0.345, and the result is 0.655.
    const float p = (length / static_cast<float>(itemCount) + 15.0f) * static_cast<float>(index) / length;
    const float position = (p >= 0.0f && p <= 1.0f) ? 1.0f - p : 1.0f;
    return std::clamp(position, 0.0f, 1.0f);
}

void ScrollContainer::SetItemPosition(int index)
{
    StartTask(_SetItemPosition(index));
}

Engine::Task ScrollContainer::_SetItemPosition(int index)
{
    co_await Engine::Seconds(0.2f);
    // Resolved after the wait, so size and child count are the current ones.
    Engine::ScrollRect* view = scrollRect.Get();
    Engine::RectTransform* contents = rootContents.Get();
    if (!view || !contents) {
        co_return;
    }
    const float size = virtical ? contents->rect().height : contents->rect().width;
    const int items = contents->gameObject().transform().childCount();
    view->SetVerticalNormalizedPosition(ItemPosition(size, items, index));
}

} // namespace Client::Framework
