/*
 * Carries out the platform calls with engine services: haptics, the application version and the
 * system browser. A tweet opens the page with its text escaped into the address, and a separate
 * task reports the result by message. That report depends on a timer alone, not on what happens in
 * the browser.
 */
#include "framework/native/NativeHelperDesktop.h"

#include <cctype>

#include "engine/app/Application.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/native/NativeMessages.h"

namespace Client::Framework {

void NativeHelperDesktop::Vibration(int count)
{
    Engine::Haptics::Vibrate(static_cast<long>(count) * 100);
}

void NativeHelperDesktop::SetLocalNotification(const std::string& /*comment*/, const Core::DateTime& /*dateTime*/) { }

void NativeHelperDesktop::ClearLocalNitification() { }

void NativeHelperDesktop::SaveCameraRoll(const std::string& /*path*/) { }

std::string NativeHelperDesktop::GetVersion()
{
    const std::string version = Engine::Application::version();
    Engine::Log::Info("GetVertion : " + version);
    return version;
}

std::string NativeHelperDesktop::EscapeURL(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, where each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // A plain char may be negative, which `std::isalnum` does not accept and which would index
        // outside `Hex` after the shift.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High half first, then low: a space (0x20) becomes "%20", and a two-byte UTF-8
            // character becomes two such groups.
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        }
    }
    return out;
}

void NativeHelperDesktop::Tweet(const std::string& text, const std::string& url, const std::string& /*img_file*/,
    const std::string& callback_obj, const std::string& callback_method)
{
    StartTask(_TweetResult(callback_obj, callback_method));
    // The link is escaped with the text: left raw, a link with its own query
    // would add parameters to the tweet page's address.
    Engine::Application::OpenURL(Engine::Settings::GetString(TweetURLSetting) + EscapeURL(text + " " + url));
}

// The names are taken by value because the task goes on after `Tweet` has returned, when
// references to its arguments could be dangling.
Engine::Task NativeHelperDesktop::_TweetResult(std::string callback_obj, std::string callback_method)
{
    co_await Engine::Seconds(1.0f);
    NativeMessages::Send(callback_obj, callback_method, "success");
}

} // namespace Client::Framework
