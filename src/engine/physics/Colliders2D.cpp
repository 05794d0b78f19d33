#include "engine/physics/Colliders2D.h"

#include <algorithm>

namespace Engine {

namespace {
// Never destroyed: colliders of a world torn down at exit may still leave it.
std::vector<Collider2D*>& _List()
{
    static auto* list = new std::vector<Collider2D*>();
    return *list;
}
} // namespace

void Colliders2D::Add(Collider2D& collider)
{
    auto& list = _List();
    if (std::find(list.begin(), list.end(), &collider) == list.end()) {
        list.push_back(&collider);
    }
}

void Colliders2D::Remove(Collider2D& collider)
{
    auto& list = _List();
    list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
}

const std::vector<Collider2D*>& Colliders2D::All()
{
    return _List();
}

} // namespace Engine
