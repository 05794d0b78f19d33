#pragma once

namespace Client::Framework::Collision {

/// The shapes and attributes a collider can carry.
class CollisionConfig final {
public:
    enum class ShapeType { None = 0, Circle = 1, Num = 2 };
    /// The attributes of the default reaction table; a manager may be made
    /// with more, and a collider then carries any index below that count.
    enum class AttributeType { None = 0, White = 1, Black = 2, Robot = 3, Num = 4 };

    CollisionConfig() = delete;
};

} // namespace Client::Framework::Collision
