/*
 * Keeps a 2D collider in the shared list from Awake until destruction, tells queries whether it
 * counts at present, and flattens its world transform to the x-y plane.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders2D.h"

namespace Engine {

Collider2D::~Collider2D()
{
    if (registered) {
        Colliders2D::Remove(*this);
    }
}

void Collider2D::Awake()
{
    Colliders2D::Add(*this);
    registered = true;
}

bool Collider2D::IsQueryable() const
{
    const GameObject& owner = gameObject();
    return enabled && World::HasCurrent() && &owner.world() == &World::Current() && owner.activeInHierarchy()
        && !owner.destroyRequested();
}

glm::mat3 Collider2D::_LocalToWorld2D() const
{
    // Dropping the z row foreshortens tilted objects: turned 60 degrees about x, a shape keeps
    // half its local y extent.
    const Matrix4 m = transform().localToWorldMatrix();
    // Columns: the images of local x and y, then the translation.
    return glm::mat3(Vector3(m[0][0], m[0][1], 0.0f), Vector3(m[1][0], m[1][1], 0.0f), Vector3(m[3][0], m[3][1], 1.0f));
}

} // namespace Engine
