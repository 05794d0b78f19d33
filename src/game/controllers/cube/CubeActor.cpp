/*
 * Places one cube of the road and hands it to the shared state machine. The cube's own node sits
 * at its grid place, and the visual child starts at an offset from it, so moving the child leaves
 * the grid place alone. `Initialize` overwrites values a pooled cube may still carry before it
 * enters the first state, and `ChangeState` records the switch before passing it on by name.
 */
#include "game/controllers/cube/CubeActor.h"

#include "framework/scene/FSMManager.h"

namespace Client::Game {

Engine::Transform& CubeActor::CubeNode()
{
    if (!cubeObject) {
        // The visual offset needs a node of its own; a template without one
        // gets an empty child.
        cubeObject = cachedTransform().childCount() > 0 ? &cachedTransform().GetChild(0)->gameObject()
                                                        : &Engine::GameObject::Create("Cube", &cachedTransform());
    }
    return cubeObject->transform();
}

void CubeActor::Initialize(Engine::Transform* parent, int x, int y, CubeType cubeType, CubeFadeType fade)
{
    Framework::Base3DActor::Initialize(parent);
    startIndex = static_cast<float>(x);
    colliderPosition = Engine::Vector3(0.0f, static_cast<float>(y), static_cast<float>(x));
    cachedTransform().localPosition = colliderPosition;

    Engine::Vector3 offset(0.0f);
    switch (cubeType) {
    case CubeType::Left:
        offset = {-OffsetX, 0.0f, 0.0f};
        break;
    case CubeType::Right:
        offset = {OffsetX, 0.0f, 0.0f};
        break;
    case CubeType::Down:
        offset = {0.0f, -OffsetY, 0.0f};
        break;
    case CubeType::Up:
        offset = {0.0f, OffsetY, 0.0f};
        break;
    default:
        break;
    }
    objectOffsetPosition = offset;
    CubeNode().localPosition = offset;
    // Points from the offset back to the grid place: Left has offset (-10.5, 0, 0) and so
    // moveVector (1, 0, 0). A zero offset is kept away from normalize, which would divide by its
    // zero length.
    moveVector = glm::length(offset) > 0.0f ? -glm::normalize(offset) : Engine::Vector3(0.0f);

    SetAlpha(1.0f);
    fallSpeed = 0.0f;
    alpha = 1.0f;
    fallRequest = false;
    type = cubeType;
    fadeType = fade;
    // A pooled cube starts its life afresh.
    state = nullptr;
    beforeState = State::CubeNone;
    currentState = State::CubeNone;
    ChangeState(State::CubeInit);
}

void CubeActor::ChangeState(State next)
{
    beforeState = currentState;
    currentState = next;
    // A pending request for this same state is now served; one for another state stays pending.
    if (requestState == next) {
        requestState = State::CubeNone;
    }
    Framework::FSMManager::Instance().ChangeState(*this, std::string(StateName(next)));
}

void CubeActor::SetAlpha(float value)
{
    materialColor = Engine::Color{1.0f, 1.0f, 1.0f, value};
}

void CubeActor::AddPosition(const Engine::Vector3& delta)
{
    objectOffsetPosition += delta;
    CubeNode().localPosition = objectOffsetPosition;
}

void CubeActor::SetPosition(const Engine::Vector3& position)
{
    CubeNode().localPosition = position;
}

Engine::Vector3 CubeActor::GetPosition() const
{
    // This method is const and does not create a missing child as `CubeNode` does. The sum is
    // relative to the cube's parent, not a world position.
    const Engine::Transform& own = transform();
    const Engine::Transform* node = cubeObject ? &cubeObject->transform() : nullptr;
    if (!node && own.childCount() > 0) {
        node = own.GetChild(0);
    }
    return own.localPosition + (node ? node->localPosition : Engine::Vector3(0.0f));
}

} // namespace Client::Game
