/*
 * Supplies the secret strings of the preference store from the first source that works: the
 * settings, an existing key file, or fresh random strings saved to that file. Resolve drives the
 * rest: it tightens the file's mode before reading it, parses strictly, sets a corrupt file aside
 * and only then generates and writes new keys. The same keys must come back on each run, because
 * values sealed under other keys no longer authenticate.
 */
#include "engine/storage/StoreSecrets.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include <sodium.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SecurePrefs.h"

namespace Engine {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr unsigned OwnerOnly = 0600;

/// Five lines of one valid string each (a trailing line break allowed).
std::optional<StoreSecrets::Keys> Parse(const std::string& content)
{
    StoreSecrets::Keys keys;
    std::istringstream lines(content);
    std::string line;
    std::size_t count = 0;
    while (std::getline(lines, line)) {
        // A sixth line, even an empty one, is refused like an invalid string; the count test also
        // keeps the write below inside the array.
        if (count == keys.size() || !SecurePrefs::IsValidKey(line)) {
            return std::nullopt;
        }
        keys[count++] = line;
    }
    // Fewer than five lines, such as a file cut short, count as corrupt too.
    if (count != keys.size()) {
        return std::nullopt;
    }
    return keys;
}

std::string Format(const StoreSecrets::Keys& keys)
{
    std::string content;
    for (const std::string& key : keys) {
        content += key;
        content += '\n';
    }
    return content;
}

/// Tightens a key file that group or others may read or write.
void CheckPermissions(const std::filesystem::path& keyFile)
{
    struct stat status { };
    if (::stat(keyFile.c_str(), &status) != 0) {
        return;
    }
    // The mask keeps the group and other bits: 0644 gives 044 and is tightened, 0600 gives 0 and
    // is left alone.
    if ((status.st_mode & 077) == 0) {
        return;
    }
    Log::Warning("Key file " + keyFile.string() + " was accessible to group or others; permissions set to 0600");
    if (::chmod(keyFile.c_str(), OwnerOnly) != 0) {
        Log::Error("Could not restrict permissions of key file " + keyFile.string());
    }
}

void SetAside(const std::filesystem::path& keyFile)
{
    const auto now
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = keyFile;
    aside += ".corrupt-" + std::to_string(now);
    std::error_code error;
    // A rename replaces an existing target on POSIX, so a free name is sought first; a second
    // corrupt file within the same second gets the time plus "-1".
    for (int attempt = 1; std::filesystem::exists(aside, error); ++attempt) {
        aside = keyFile;
        aside += ".corrupt-" + std::to_string(now) + "-" + std::to_string(attempt);
    }
    std::filesystem::rename(keyFile, aside, error);
    if (error) {
        Log::Error("Corrupt key file " + keyFile.string() + " could not be set aside: " + error.message());
    } else {
        Log::Error("Corrupt key file " + keyFile.string() + " moved to " + aside.string()
            + "; new keys are generated and earlier encrypted values read as defaults");
    }
}

} // namespace

StoreSecrets::Keys StoreSecrets::Generate()
{
    if (sodium_init() < 0) {
        Log::Error("StoreSecrets: the crypto library failed to initialise");
    }
    Keys keys;
    for (std::string& key : keys) {
        key.resize(SecurePrefs::KeyLength);
        for (char& c : key) {
            // randombytes_uniform picks 0 to 61 with equal odds, where a plain modulo of a random
            // number would favour some characters.
            c = Alphabet[randombytes_uniform(static_cast<std::uint32_t>(Alphabet.size()))];
        }
    }
    return keys;
}

StoreSecrets::Keys StoreSecrets::Resolve(
    const std::vector<std::string>& fromSettings, const std::filesystem::path& keyFile)
{
    // All or nothing: one bad string or a wrong count rejects the whole settings list.
    if (fromSettings.size()
            == std::tuple_size_v<
                Keys> && std::all_of(fromSettings.begin(), fromSettings.end(), [](const std::string& key) {
            return SecurePrefs::IsValidKey(key);
        })) {
        Keys keys;
        std::copy(fromSettings.begin(), fromSettings.end(), keys.begin());
        return keys;
    }
    // An empty list just means the settings give no keys, so it raises no warning.
    if (!fromSettings.empty()) {
        Log::Warning(
            "Preference store keys in the settings are not five strings of five letters or digits; using the key file");
    }

    std::error_code error;
    if (std::filesystem::exists(keyFile, error)) {
        CheckPermissions(keyFile);
        std::ifstream in(keyFile, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // This must come before parsing: an unopened file yields empty content, which Parse would
        // refuse as corrupt.
        if (in.bad() || !in.is_open()) {
            // Unreadable is not corrupt: replacing it would lose the keys of
            // every stored value, so this run works with keys of its own.
            Log::Error("Key file " + keyFile.string() + " could not be read; using temporary keys");
            return Generate();
        }
        if (auto keys = Parse(content)) {
            return *keys;
        }
        SetAside(keyFile);
    }

    Keys keys = Generate();
    if (keyFile.has_parent_path()) {
        std::filesystem::create_directories(keyFile.parent_path(), error);
    }
    if (!AtomicFile::Write(keyFile, Format(keys), OwnerOnly)) {
        Log::Error(
            "Key file " + keyFile.string() + " could not be written; encrypted values will not survive this run");
    }
    return keys;
}

} // namespace Engine
