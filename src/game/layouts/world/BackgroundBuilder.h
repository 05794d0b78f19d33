#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Client::Game {

// The picture behind the road: a far quad under the camera, filling its
// view, unlit and out of the fog, showing the chosen background
// ("CurrentBackGroundIndex"). The camera's background colour becomes the
// picture's colour around the horizon, so the fog fades the far road into
// the picture.
class BackgroundBuilder final {
public:
    static constexpr const char* TemplatePath = "Templates/World/BackGround";
    static constexpr const char* ObjectName = "BackGround";

    BackgroundBuilder() = delete;

    // Makes the quad under `cameraTransform`; when that object has a camera,
    // the quad fits its view and its background colour is set.
    static Engine::GameObject& Build(Engine::Transform* cameraTransform);
    static const Engine::Template* Register();
    // The mean colour of the picture's middle band (40 % to 60 % down),
    // where the road's horizon meets it; grey for an empty texture.
    static Engine::Color HorizonColor(const Engine::Texture& texture);
};

} // namespace Client::Game
