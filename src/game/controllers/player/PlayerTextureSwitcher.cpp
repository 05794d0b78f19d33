/*
 * Swaps the main texture once at start unless the system language is exactly "en"; otherwise it
 * stays as authored.
 */
#include "game/controllers/player/PlayerTextureSwitcher.h"

#include "engine/app/Application.h"

namespace Client::Game {

void PlayerTextureSwitcher::Start()
{
    const std::string language = Engine::Application::systemLanguage();
    if (language != "en") {
        mainTexture = anotherTexture;
    }
}

} // namespace Client::Game
