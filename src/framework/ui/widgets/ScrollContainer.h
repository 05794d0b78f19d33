#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Scrolls a list so that one of its items is in view.
class ScrollContainer final : public SystemBehaviour {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    /// The scroll view's content; its children are the items.
    Engine::Ref<Engine::RectTransform> rootContents;
    bool virtical = true;

    /// After 0.2 s, moves the vertical position towards item `index`.
    void SetItemPosition(int index);
    /// The vertical normalized position for item `index` of `itemCount`
    /// over a list of content size `contentSize` (1, the top, when out of
    /// range).
    static float ItemPosition(float contentSize, int itemCount, int index);

private:
    Engine::Task _SetItemPosition(int index);
};

} // namespace Client::Framework
