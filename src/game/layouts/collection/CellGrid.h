#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Client::Game {

// Lays the active children of a scroll list's content out in rows from the
// top left and makes the content as tall as its rows, so a list filled at
// run time scrolls over exactly its cells.
class CellGrid final : public Engine::Component {
public:
    int columns = 3;
    Engine::Vector2 cellSize{180.0f, 220.0f};
    Engine::Vector2 spacing{12.0f, 12.0f};
    float padding = 12.0f;

    CellGrid() = default;
    CellGrid(const CellGrid&) = delete;
    CellGrid& operator=(const CellGrid&) = delete;
    ~CellGrid() override = default;

    // Places the cells now; also done after every frame's updates.
    void Arrange();
    void LateUpdate() override { Arrange(); }
};

} // namespace Client::Game
