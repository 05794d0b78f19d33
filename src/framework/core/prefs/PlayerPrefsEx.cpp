/*
 * Adds key setup, flushing and text conversions around the engine's encrypted store. Operations on
 * the store reach Initialize directly or through another operation, so the secrets are handed over
 * before any key is touched. The typed setters end in _Flush, and the private helpers at the end
 * serve the header's templates, which thereby need neither the engine's headers nor
 * SerializedString.
 */
#include "framework/core/prefs/PlayerPrefsEx.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/StoreSecrets.h"
#include "framework/core/prefs/SerializedString.h"

namespace Client::Framework::Core {

void PlayerPrefsEx::Initialize()
{
    if (initialized) {
        return;
    }
    const auto secrets = Engine::StoreSecrets::Resolve(
        Engine::Settings::GetStringList(std::string(SecretsSettingKey)), Engine::DataFolder::Root() / KeyFileName);
    Engine::SecurePrefs::SetKeys(secrets);
    // Set last, so that an exception while resolving or handing over the secrets makes the next
    // operation try again.
    initialized = true;
}

void PlayerPrefsEx::ResetForTests()
{
    // Clears only the flag; the store keeps its present secrets until the next Initialize replaces
    // them.
    initialized = false;
}

void PlayerPrefsEx::DeleteAll()
{
    Initialize();
    Engine::SecurePrefs::DeleteAll();
}

void PlayerPrefsEx::Save()
{
    Initialize();
    Engine::SecurePrefs::Save();
}

bool PlayerPrefsEx::HasKey(const std::string& key)
{
    Initialize();
    return Engine::SecurePrefs::HasKey(key);
}

void PlayerPrefsEx::DeleteKey(const std::string& key)
{
    Initialize();
    Engine::SecurePrefs::DeleteKey(key);
}

void PlayerPrefsEx::SetInt(const std::string& key, int value, bool save)
{
    Initialize();
    Engine::SecurePrefs::SetInt(key, value);
    _Flush(save);
}

void PlayerPrefsEx::AddInt(const std::string& key, int value, bool save)
{
    // Unsigned arithmetic wraps where signed overflow would be undefined.
    const auto sum = static_cast<std::uint32_t>(GetInt(key, 0)) + static_cast<std::uint32_t>(value);
    // The conversion back to int is modular too: 2147483647 plus 1 is stored as -2147483648.
    SetInt(key, static_cast<int>(sum), save);
}

int PlayerPrefsEx::GetInt(const std::string& key, int def_value)
{
    Initialize();
    return Engine::SecurePrefs::GetInt(key, def_value);
}

void PlayerPrefsEx::SetFloat(const std::string& key, float value, bool save)
{
    Initialize();
    Engine::SecurePrefs::SetFloat(key, value);
    _Flush(save);
}

float PlayerPrefsEx::GetFloat(const std::string& key)
{
    Initialize();
    return Engine::SecurePrefs::GetFloat(key, 0.0f);
}

void PlayerPrefsEx::SetString(const std::string& key, const std::string& value, bool save)
{
    Initialize();
    Engine::SecurePrefs::SetString(key, value);
    _Flush(save);
}

std::string PlayerPrefsEx::GetString(const std::string& key)
{
    Initialize();
    return Engine::SecurePrefs::GetString(key, "");
}

void PlayerPrefsEx::SetLong(const std::string& key, std::int64_t value, bool save)
{
    // Goes through SetString, which brings the initialization and the flush with it.
    SetString(key, std::to_string(value), save);
}

std::int64_t PlayerPrefsEx::GetLong(const std::string& key)
{
    Initialize();
    // The default "0" lets a missing key pass through the same parse and come out as 0, whereas a
    // stored empty text is rejected below.
    const std::string text = Engine::SecurePrefs::GetString(key, "0");
    // An optional sign and digits only: no blanks, grouping or fraction.
    std::string_view digits = text;
    // std::from_chars takes a minus sign but no plus, so a leading plus is removed first. In "+-5"
    // it stays, which makes the parse fail instead of yielding -5.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check catches trailing characters: "12x" parses as 12 but stops before the x. A
    // number beyond 64 bits is reported through error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw LongFormatError("stored value of \"" + key + "\" is not a 64-bit integer: " + text);
    }
    return value;
}

std::string PlayerPrefsEx::_Serialize(std::string_view text)
{
    return SerializedString::Encode(text);
}

std::string PlayerPrefsEx::_Deserialize(const std::string& str)
{
    return SerializedString::Decode(str);
}

void PlayerPrefsEx::_LogDebug(const std::string& text)
{
    Engine::Log::Debug(text);
}

void PlayerPrefsEx::_Flush(bool save)
{
    if (save) {
        Engine::SecurePrefs::Save();
    }
}

nlohmann::json PlayerPrefsEx::_ParseKeyNumber(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        // Uses the JSON library's own exception type, so callers of GetDict catch a bad key the
        // same way as a mismatched value. The exception takes a JSON value as context, hence the
        // local copy of the text.
        const nlohmann::json member = text;
        throw nlohmann::json::type_error::create(302, "dictionary key is not an integer: " + text, &member);
    }
    // Returned as a JSON number, which _KeyFromText then converts to the key type the caller asked
    // for.
    return value;
}

} // namespace Client::Framework::Core
