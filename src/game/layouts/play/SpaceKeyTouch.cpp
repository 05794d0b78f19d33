#include "game/layouts/play/SpaceKeyTouch.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace Client::Game {

void SpaceKeyTouch::Update()
{
    using Engine::Input;
    const glm::vec2 centre{Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f};
    // The events reach the game's input in the next frame, like a real press.
    if (Input::GetKeyDown(Input::Key::Space)) {
        Input::PushMouseMove(centre);
        Input::PushMouseButton(0, true);
    }
    if (Input::GetKeyUp(Input::Key::Space)) {
        Input::PushMouseButton(0, false);
    }
}

} // namespace Client::Game
