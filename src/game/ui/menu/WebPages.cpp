/*
 * Builds the addresses of the forms and the store page and hands them to the system browser. A
 * form's address goes through FillForm, which escapes the device type, version and user id before
 * placing them in the format; the store address is opened as configured. Both kinds end in _Open,
 * which logs a warning in place of opening an empty address.
 */
#include "game/ui/menu/WebPages.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/core/format/StringFormat.h"
#include "framework/core/rest/ServerConfig.h"
#include "framework/data/LocalizeManager.h"
#include "game/model/GameConfig.h"
#include "game/ui/menu/PlayerAccount.h"

namespace Client::Game {

std::string WebPages::Escape(const std::string& text)
{
    static constexpr std::array<char, 16> Hex{
        '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The cast keeps bytes above 0x7F positive; as a negative char they would index outside
        // Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            // High half first, then low: a space (0x20) becomes "%20". Text is escaped byte by
            // byte, so a UTF-8 character of two bytes, C3 A9, becomes "%C3%A9".
            out += '%';
            out += Hex[byte >> 4u];
            out += Hex[byte & 0x0Fu];
        }
    }
    return out;
}

std::string WebPages::FillForm(const std::string& format, const std::string& version, const std::string& userId)
{
    // Only the values are escaped, never the format, whose own separators must stay intact.
    return Framework::Core::StringFormat::Format(format, Escape(DeviceName), Escape(version), Escape(userId));
}

std::string WebPages::FeedbackFormFormat()
{
    using Framework::Servers::ServerConfig;
    if (Framework::Localizations::LocalizeManager::Instance().GetCurrentShortLang() == "kr") {
        return ServerConfig::FormKrURL();
    }
    return ServerConfig::FormURL();
}

void WebPages::OpenFeedbackForm()
{
    _Open("feedback form", FillForm(FeedbackFormFormat(), PlayerAccount::Version(), PlayerAccount::UserId()));
}

void WebPages::OpenMenuForm()
{
    const std::string format = Engine::Settings::GetString(MenuFormURLSetting, "");
    _Open("menu form", FillForm(format, PlayerAccount::Version(), PlayerAccount::UserId()));
}

void WebPages::OpenStorePage()
{
    _Open("store page", GameConfig::StoreURL());
}

void WebPages::_Open(const std::string& what, const std::string& url)
{
    if (url.empty()) {
        Engine::Log::Warning("WebPages: the " + what + " address is not set in this build");
        return;
    }
    Engine::Application::OpenURL(url);
}

} // namespace Client::Game
