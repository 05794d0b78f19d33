/*
 * Places the active children of its own object in a grid, then sets that object's height to fit
 * the rows. Positions are worked out afresh on each call.
 */
#include "game/layouts/collection/CellGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Client::Game {

void CellGrid::Arrange()
{
    Engine::Transform& content = transform();
    // A column count of zero or less is treated as one, which keeps the divisions below valid.
    const int perRow = std::max(1, columns);
    int placed = 0;
    for (int i = 0; i < content.childCount(); ++i) {
        Engine::Transform* child = content.GetChild(i);
        if (!child || !child->gameObject().activeSelf()) {
            continue;
        }
        auto* rect = child->gameObject().GetComponent<Engine::RectTransform>();
        if (!rect) {
            continue;
        }
        const int column = placed % perRow;
        const int row = placed / perRow;
        rect->Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f},
            {padding + static_cast<float>(column) * (cellSize.x + spacing.x),
                -padding - static_cast<float>(row) * (cellSize.y + spacing.y)},
            cellSize);
        // Only placed children are counted, so a hidden one leaves no gap.
        ++placed;
    }
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and no cells give 0.
    const int rows = (placed + perRow - 1) / perRow;
    if (auto* own = gameObject().GetComponent<Engine::RectTransform>()) {
        const float height = 2.0f * padding + static_cast<float>(rows) * cellSize.y
            + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
        own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    }
}

} // namespace Client::Game
