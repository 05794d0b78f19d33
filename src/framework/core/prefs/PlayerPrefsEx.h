#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Framework::Core {

/// The only door to the player's saved state: typed operations on top of the
/// engine's encrypted preference store.
///
/// Every operation first calls `Initialize`. Writes take `save` (true by
/// default): when true the whole store is flushed to disk right after the
/// write; otherwise the write waits for the next flush. Nothing is cached
/// here, every get reads the store.
///
/// Encodings, fixed per operation pair:
/// - int, float, string: the store's own kinds.
/// - long: the decimal text of the value, as a string.
/// - list, dictionary: Base64 of a serialized string (see SerializedString)
///   holding the JSON text.
/// - object: the plain JSON text.
/// Records are mapped to JSON by member name (NLOHMANN_DEFINE_TYPE_INTRUSIVE
/// or to_json/from_json).
///
/// Errors reaching the caller:
/// - LongFormatError: `GetLong` on a stored text that is not a decimal int64.
/// - SerializedString::FormatError: `GetList`, `GetDict` or `Deserialize` on
///   a text that is not Base64 or not a serialized string.
/// - nlohmann::json::exception: stored JSON that does not parse or does not
///   match the target type.
/// A missing key never fails; each get returns its default.
class PlayerPrefsEx final {
public:
    /// A stored long that is not a signed 64-bit decimal.
    class LongFormatError final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The settings key holding the five secret strings of the encrypted
    /// store; without it a key file in the data folder supplies them.
    static constexpr std::string_view SecretsSettingKey = "PrefsSecretKeys";
    /// The key file in the data folder.
    static constexpr std::string_view KeyFileName = "prefs.key";

    PlayerPrefsEx() = delete;

    /// Once per process: hands the encrypted store its five secret strings.
    static void Initialize();
    /// Lets the next operation run `Initialize` again, so a test can point
    /// the store at a fresh folder and settings.
    static void ResetForTests();

    /// Wipes every key of the underlying store, encrypted or not.
    static void DeleteAll();
    /// Flushes the store to disk.
    static void Save();
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static void SetInt(const std::string& key, int value, bool save = true);
    /// Stores GetInt(key, 0) + value, wrapping around at 32 bits.
    static void AddInt(const std::string& key, int value, bool save = true);
    static int GetInt(const std::string& key, int def_value = 0);

    static void SetFloat(const std::string& key, float value, bool save = true);
    static float GetFloat(const std::string& key);

    static void SetString(const std::string& key, const std::string& value, bool save = true);
    static std::string GetString(const std::string& key);

    static void SetLong(const std::string& key, std::int64_t value, bool save = true);
    /// 0 when missing. Throws LongFormatError on a text that is not a decimal.
    static std::int64_t GetLong(const std::string& key);

    /// Writes the debug line "SaveList:" + JSON.
    template <typename T> static void SetList(const std::string& key, const std::vector<T>& value, bool save = true)
    {
        const std::string json = nlohmann::json(value).dump();
        _LogDebug("SaveList:" + json);
        SetString(key, Serialize(json), save);
    }

    /// An empty list when the key is missing; otherwise writes the debug line
    /// "List:" + JSON and parses it.
    template <typename T> static std::vector<T> GetList(const std::string& key)
    {
        if (!HasKey(key)) {
            return {};
        }
        const std::string json = Deserialize(GetString(key));
        _LogDebug("List:" + json);
        return nlohmann::json::parse(json).get<std::vector<T>>();
    }

    /// Stored as a JSON object whose member names are the keys' texts
    /// (string keys as they are, integer keys in decimal).
    template <typename Key, typename Value>
    static void SetDict(const std::string& key, const std::map<Key, Value>& value, bool save = true)
    {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [entryKey, entryValue] : value) {
            json[_KeyText(entryKey)] = entryValue;
        }
        SetString(key, Serialize(json.dump()), save);
    }

    /// An empty dictionary when the key is missing.
    template <typename Key, typename Value> static std::map<Key, Value> GetDict(const std::string& key)
    {
        std::map<Key, Value> result;
        if (!HasKey(key)) {
            return result;
        }
        // Reading through a map of JSON values makes a stored non-object fail
        // in the JSON reader like any other mismatch.
        const auto members
            = nlohmann::json::parse(Deserialize(GetString(key))).get<std::map<std::string, nlohmann::json>>();
        for (const auto& [entryKey, entryValue] : members) {
            result.emplace(_KeyFromText<Key>(entryKey), entryValue.template get<Value>());
        }
        return result;
    }

    /// The plain JSON text of the object.
    template <typename T> static void SetObject(const std::string& key, const T& obj, bool save = true)
    {
        SetString(key, nlohmann::json(obj).dump(), save);
    }

    /// A value-initialised T when nothing (or an empty text) is stored.
    template <typename T> static T GetObject(const std::string& key)
    {
        const std::string json = GetString(key);
        if (json.empty()) {
            return T{};
        }
        return nlohmann::json::parse(json).get<T>();
    }

    /// Base64 of the serialized string `obj`. Only strings are serialized in
    /// this form.
    template <typename T> static std::string Serialize(const T& obj)
    {
        static_assert(std::is_convertible_v<const T&, std::string_view>, "only strings are serialized");
        return _Serialize(std::string_view(obj));
    }

    /// The string held by a Base64 text written by Serialize. Throws
    /// SerializedString::FormatError on anything else.
    template <typename T = std::string> static T Deserialize(const std::string& str)
    {
        static_assert(std::is_same_v<T, std::string>, "a serialized value is always a string");
        return _Deserialize(str);
    }

private:
    static std::string _Serialize(std::string_view text);
    static std::string _Deserialize(const std::string& str);
    static void _LogDebug(const std::string& text);
    static void _Flush(bool save);

    template <typename Key> static std::string _KeyText(const Key& key)
    {
        if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
            return std::string(std::string_view(key));
        } else {
            static_assert(std::is_integral_v<Key>, "dictionary keys are strings or integers");
            return std::to_string(key);
        }
    }

    template <typename Key> static Key _KeyFromText(const std::string& text)
    {
        if constexpr (std::is_same_v<Key, std::string>) {
            return text;
        } else {
            static_assert(std::is_integral_v<Key>, "dictionary keys are strings or integers");
            const nlohmann::json number = _ParseKeyNumber(text);
            return number.get<Key>();
        }
    }

    /// The member name `text` read as an integer; a JSON type error when it
    /// is not one.
    static nlohmann::json _ParseKeyNumber(const std::string& text);

    static inline bool initialized = false;
};

} // namespace Client::Framework::Core
