#pragma once

#include <vector>

namespace Engine {

class Collider2D;

/// The process's list of 2D colliders, in creation order.
class Colliders2D final {
public:
    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
    static const std::vector<Collider2D*>& All();
};

} // namespace Engine
