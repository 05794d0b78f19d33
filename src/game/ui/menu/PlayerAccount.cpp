/*
 * Reads the user id from the preferences and the version from the application on each call,
 * caching neither.
 */
#include "game/ui/menu/PlayerAccount.h"

#include "engine/app/Application.h"
#include "framework/core/prefs/PlayerPrefsEx.h"

namespace Client::Game {

std::string PlayerAccount::UserId()
{
    return Framework::Core::PlayerPrefsEx::GetString(UserIdKey);
}

std::string PlayerAccount::Version()
{
    return Engine::Application::version();
}

} // namespace Client::Game
