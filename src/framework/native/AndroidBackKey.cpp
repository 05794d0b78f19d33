#include "framework/native/AndroidBackKey.h"

#include <utility>

#include "engine/core/Input.h"

namespace Client::Framework {

void AndroidBackKey::Set(Action action)
{
    onPress = std::move(action);
}

void AndroidBackKey::Reset()
{
    onPress = nullptr;
}

void AndroidBackKey::Update()
{
    if (Engine::Input::GetKeyDown(Engine::Input::Key::Escape) && onPress) {
        // A copy, so an action that sets the next one runs to its end.
        Action action = onPress;
        action();
    }
}

} // namespace Client::Framework
