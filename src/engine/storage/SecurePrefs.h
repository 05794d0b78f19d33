#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Engine {

/// The encrypted key-value preference store, kept inside PlayerPrefs.
///
/// Each key is stored under a keyed hash of its name, so no key name is kept
/// in clear, and each value is sealed with an AEAD cipher bound to that
/// stored name, so a value edited on disk or copied onto another key fails
/// authentication. A value that fails (or holds another type than asked for)
/// reads as the caller's default with one warning line; neither secrets nor
/// values are ever logged. Main thread only.
class SecurePrefs final {
public:
    SecurePrefs() = delete;

    /// Number of secret strings and the length of each.
    static constexpr std::size_t KeyCount = 5;
    static constexpr std::size_t KeyLength = 5;

    /// Configures the store with its five secret strings (five letters or
    /// digits each). Anything else is refused with an error log line and
    /// leaves the configuration as it was. Returns whether it was accepted.
    static bool SetKeys(const std::array<std::string, KeyCount>& keys);
    /// True when `key` is a valid secret string.
    static bool IsValidKey(std::string_view key);
    static bool IsConfigured();
    /// Forgets the secrets (wiping them from memory); the store is then
    /// unconfigured again.
    static void ClearKeys();

    /// The row name a key is stored under in PlayerPrefs; empty when
    /// unconfigured. Lets tools and tests find a key's row.
    static std::string StoredKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Wipes every key of the underlying PlayerPrefs, encrypted or not.
    static void DeleteAll();
    /// Flushes the underlying PlayerPrefs to disk.
    static bool Save();
};

} // namespace Engine
