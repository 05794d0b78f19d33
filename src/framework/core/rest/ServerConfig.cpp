/*
 * Looks up service addresses in the build settings and joins endpoint paths to the base address.
 */
#include "framework/core/rest/ServerConfig.h"

#include "engine/core/Settings.h"

namespace Client::Framework::Servers {

std::string ServerConfig::BaseURL()
{
    return Engine::Settings::GetString(std::string(BaseURLSetting));
}

std::string ServerConfig::MasterURL()
{
    return Engine::Settings::GetString(std::string(MasterURLSetting));
}

std::string ServerConfig::FormURL()
{
    return Engine::Settings::GetString(std::string(FormURLSetting));
}

std::string ServerConfig::FormKrURL()
{
    return Engine::Settings::GetString(std::string(FormKrURLSetting));
}

std::string ServerConfig::RedirectURL()
{
    return Engine::Settings::GetString(std::string(RedirectURLSetting));
}

std::string_view ServerConfig::DeviceName(DeviceType type)
{
    switch (type) {
    case DeviceType::none:
        return "none";
    case DeviceType::ios:
        return "ios";
    case DeviceType::android:
        return "android";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "none";
}

std::string ServerConfig::ApiURL(std::string_view path)
{
    // Plain concatenation that inserts no slash: the base address must bring the trailing "/", and
    // a path starting with "/" would double it.
    return BaseURL() + std::string(path);
}

} // namespace Client::Framework::Servers
