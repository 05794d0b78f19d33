/*
 * Sets up a circle with its radius in size.x, flagged as moved so the manager's next pass places
 * it.
 */
#include "framework/collision/ColliderCircle.h"

namespace Client::Framework::Collision {

ColliderCircle::ColliderCircle(float x, float y, float radius)
{
    shapeType = static_cast<int>(CollisionConfig::ShapeType::Circle);
    position = Engine::Vector3(x, y, 0.0f);
    size = Engine::Vector3(radius, 0.0f, 0.0f);
    updatePosition = true;
}

} // namespace Client::Framework::Collision
