#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "framework/core/util/EnumNames.h"
#include "framework/scene/Base3DActor.h"
#include "game/controllers/cube/CubeType.h"

namespace Client::Game {

// One cube of the road. The cube's own node stands at its place (0, h, c)
// under the road's root; the visual child (`cubeObject`, which carries the
// mesh and the box collider the runner stands on) is offset from it while a
// moving cube travels to that place. Every per-cube value lives here; the
// five shared cube states only read and write it.
class CubeActor final : public Framework::Base3DActor {
public:
    enum class State : std::int32_t {
        CubeNone = 0,
        CubeInit = 1,
        CubeIdle = 2,
        CubeMove = 3,
        CubeFallDelete = 4,
        CubeMoveDelete = 5,
    };
    enum class CubeFadeType : std::int32_t { Normal = 0, FadeIn = 1 };

    static constexpr float AddSpeed = 3.5f;
    static constexpr float FallSpeed = 0.5f;
    static constexpr float OffsetX = 10.5f;
    static constexpr float OffsetY = 9.0f;

    // The registered name of a state: the member's name.
    static constexpr auto StateNames = Framework::Core::EnumNames<State>::Of(CUBERUN_ENUM_NAME(State, CubeNone),
        CUBERUN_ENUM_NAME(State, CubeInit), CUBERUN_ENUM_NAME(State, CubeIdle), CUBERUN_ENUM_NAME(State, CubeMove),
        CUBERUN_ENUM_NAME(State, CubeFallDelete), CUBERUN_ENUM_NAME(State, CubeMoveDelete));
    static std::string_view StateName(State state) { return StateNames.Name(state); }

    using Framework::Base3DActor::Initialize;
    void Initialize(Engine::Transform* parent, int x, int y, CubeType cubeType, CubeFadeType fade);
    void ChangeState(State next);

    void ExecFall() { fallRequest = true; }
    // The cube's material colour: white with that alpha.
    void SetAlpha(float value);
    void AddPosition(const Engine::Vector3& delta);
    // Places the visual child without changing `objectOffsetPosition`.
    void SetPosition(const Engine::Vector3& position);
    Engine::Vector3 GetPosition() const override;
    // The controller returns the object to the pool; nothing to do here.
    void Destory() { }

    // The visual child: `cubeObject`, else the node's first child (made
    // empty when there is none).
    Engine::Transform& CubeNode();

    Engine::Ref<Engine::GameObject> cubeObject;
    CubeType type = CubeType::None;
    CubeFadeType fadeType = CubeFadeType::Normal;
    State beforeState = State::CubeNone;
    State currentState = State::CubeNone;
    State requestState = State::CubeNone;
    // Units per frame, as the falling state integrates it.
    float fallSpeed = 0.0f;
    float alpha = 1.0f;
    float startIndex = 0.0f;
    Engine::Vector3 objectOffsetPosition{0.0f};
    Engine::Vector3 colliderPosition{0.0f};
    Engine::Vector3 moveVector{0.0f};
    bool fallRequest = false;
    // What the cube's material shows; the renderer reads it.
    Engine::Color materialColor = Engine::Color::White();
};

} // namespace Client::Game
