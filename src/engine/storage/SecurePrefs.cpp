/*
 * Stores typed values in PlayerPrefs under hashed names and as encrypted text. SetKeys must come
 * first: it derives one key for hashing names and another for sealing values, and both stay in a
 * process-wide Secrets object until ClearKeys or exit. A setter turns its value into bytes, and
 * Store adds a type tag, seals them and passes Base64 text on; a getter goes back through Load and
 * Unseal and falls back to the caller's default on failure. Nothing reaches the disk until the
 * underlying store is saved.
 */
#include "engine/storage/SecurePrefs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <sodium.h>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Engine {

namespace {

// The key arrays in Secrets are declared with a plain 32, so the build stops if the library
// expects another size.
static_assert(crypto_kdf_KEYBYTES == 32 && crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);

/// Prefix of every stored row name, so encrypted rows are told apart from
/// the plain ones sharing the file.
constexpr std::string_view StoredKeyPrefix = "sp1:";
/// Eight characters, as the key derivation asks.
constexpr char KdfContext[crypto_kdf_CONTEXTBYTES + 1] = "PrefStor";
// These ids make the two derived keys differ. Changing them, the context or the row prefix would
// leave existing rows unreachable or unreadable.
constexpr std::uint64_t NameKeyId = 1;
constexpr std::uint64_t ValueKeyId = 2;
constexpr std::size_t NameHashBytes = 32;

// The numbers are stored as the first byte of each sealed value, so existing ones must keep their
// meaning.
enum class TypeTag : std::uint8_t { Int = 1, Float = 2, String = 3 };

struct Secrets {
    bool configured = false;
    std::array<unsigned char, 32> nameKey{};
    std::array<unsigned char, 32> valueKey{};

    Secrets() = default;
    Secrets(const Secrets&) = delete;
    Secrets& operator=(const Secrets&) = delete;
    Secrets(Secrets&&) = delete;
    Secrets& operator=(Secrets&&) = delete;
    ~Secrets() { Wipe(); }

    // Uses sodium_memzero because a compiler may drop an ordinary fill of memory that is not read
    // again.
    void Wipe()
    {
        sodium_memzero(nameKey.data(), nameKey.size());
        sodium_memzero(valueKey.data(), valueKey.size());
        configured = false;
    }
};

Secrets& State()
{
    static Secrets secrets;
    return secrets;
}

bool SodiumReady()
{
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure. The static keeps the first answer for later calls.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        Log::Error("SecurePrefs: the crypto library failed to initialise");
    }
    return ready;
}

/// The configured secrets, or nothing (with an error line) when unset.
const Secrets* Configured()
{
    const Secrets& secrets = State();
    if (!secrets.configured) {
        Log::Error("SecurePrefs used before its keys were set; it acts as empty");
        return nullptr;
    }
    return &secrets;
}

// The same name and key give the same row name, which is what makes lookups possible. The result
// has 68 characters: the four of the prefix and two hex digits for each of 32 bytes.
std::string HashName(const Secrets& secrets, std::string_view key)
{
    std::array<unsigned char, NameHashBytes> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
        secrets.nameKey.data(), secrets.nameKey.size());
    std::array<char, NameHashBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    return std::string(StoredKeyPrefix) + hex.data();
}

// Sealed layout is the nonce, then the encrypted tag byte and value, then the authentication tag.
// An int takes 24 + 1 + 4 + 16 = 45 bytes, which become 60 Base64 characters.
void Store(std::string_view key, TypeTag tag, std::string_view bytes)
{
    const Secrets* secrets = Configured();
    if (secrets == nullptr) {
        return;
    }
    const std::string storedKey = HashName(*secrets, key);

    std::vector<unsigned char> plain;
    plain.reserve(1 + bytes.size());
    plain.push_back(static_cast<unsigned char>(tag));
    plain.insert(plain.end(), bytes.begin(), bytes.end());

    constexpr std::size_t NonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    std::vector<unsigned char> sealed(NonceBytes + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
    // A nonce must not repeat under one key, so each write draws a new random one. It is kept in
    // front of the ciphertext because decryption needs it, and it makes equal values look
    // different in the file.
    randombytes_buf(sealed.data(), NonceBytes);
    unsigned long long sealedLength = 0;
    // The stored name is the associated data, so a value moved onto another
    // row no longer authenticates.
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + NonceBytes, &sealedLength, plain.data(), plain.size(),
        reinterpret_cast<const unsigned char*>(storedKey.data()), storedKey.size(), nullptr, sealed.data(),
        secrets->valueKey.data());
    sodium_memzero(plain.data(), plain.size());

    const std::size_t totalLength = NonceBytes + static_cast<std::size_t>(sealedLength);
    std::string encoded(sodium_base64_encoded_len(totalLength, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), sealed.data(), totalLength, sodium_base64_VARIANT_ORIGINAL);
    // The library's length includes the terminating zero, so an int gets a buffer of 61 and is cut
    // to 60 here.
    encoded.resize(std::strlen(encoded.c_str()));
    PlayerPrefs::SetString(storedKey, encoded);
}

/// Decodes and authenticates a stored value; nothing when it fails.
std::optional<std::vector<unsigned char>> Unseal(
    const Secrets& secrets, const std::string& storedKey, const std::string& encoded)
{
    constexpr std::size_t NonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr std::size_t TagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    // Decoding shrinks the data, so the length of the text is always room enough.
    std::vector<unsigned char> sealed(encoded.size());
    std::size_t sealedLength = 0;
    // The extra 1 stands for the type byte, making 41 bytes the shortest accepted value. This
    // keeps the subtraction below from wrapping and guarantees Load a first byte to look at.
    if (sodium_base642bin(sealed.data(), sealed.size(), encoded.data(), encoded.size(), nullptr, &sealedLength, nullptr,
            sodium_base64_VARIANT_ORIGINAL)
            != 0
        || sealedLength < NonceBytes + TagBytes + 1) {
        return std::nullopt;
    }
    std::vector<unsigned char> plain(sealedLength - NonceBytes - TagBytes);
    unsigned long long plainLength = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLength, nullptr, sealed.data() + NonceBytes,
            sealedLength - NonceBytes, reinterpret_cast<const unsigned char*>(storedKey.data()), storedKey.size(),
            sealed.data(), secrets.valueKey.data())
        != 0) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(plainLength));
    return plain;
}

/// The value bytes of `key` when present, authentic and of type `tag`.
std::optional<std::string> Load(std::string_view key, TypeTag tag)
{
    const Secrets* secrets = Configured();
    if (secrets == nullptr) {
        return std::nullopt;
    }
    const std::string storedKey = HashName(*secrets, key);
    // A sealed value is never empty, so one lookup answers for present keys;
    // only an empty answer needs the second one to tell missing from damaged.
    const std::string encoded = PlayerPrefs::GetString(storedKey);
    if (encoded.empty() && !PlayerPrefs::HasKey(storedKey)) {
        return std::nullopt;
    }
    auto plain = Unseal(*secrets, storedKey, encoded);
    if (!plain) {
        Log::Warning("SecurePrefs: a stored value failed its integrity check; the default is used");
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    // The tag was authenticated together with the value, so an int row read as a float ends in the
    // warning and is not reinterpreted.
    if ((*plain)[0] == static_cast<unsigned char>(tag)) {
        bytes.emplace(reinterpret_cast<const char*>(plain->data()) + 1, plain->size() - 1);
    } else {
        Log::Warning("SecurePrefs: a stored value has another type than asked for; the default is used");
    }
    sodium_memzero(plain->data(), plain->size());
    return bytes;
}

template <typename Number> std::string NumberBytes(Number value)
{
    static_assert(sizeof(Number) == 4);
    // Little-endian on disk whatever the host, so files move between devices.
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    std::string bytes(4, '\0');
    // Lowest byte first: the int 1 becomes 01 00 00 00, and 1.0f with bits 0x3f800000 becomes 00
    // 00 80 3f.
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xffu);
    }
    return bytes;
}

// Reverses NumberBytes. An empty input, or one that is not four bytes long, passes on as empty, so
// the getter's value_or supplies the default.
template <typename Number> std::optional<Number> BytesNumber(const std::optional<std::string>& bytes)
{
    if (!bytes || bytes->size() != 4) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Going through unsigned char matters where char is signed: 0x80 would otherwise widen to
        // 0xffffff80 and set the bits of the higher bytes.
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[i])) << (8 * i);
    }
    return std::bit_cast<Number>(bits);
}

} // namespace

// The ranges are spelled out so that the answer does not depend on the locale.
bool SecurePrefs::IsValidKey(std::string_view key)
{
    return key.size() == KeyLength && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// All strings are checked before anything changes, so a refusal leaves the earlier keys in force.
// Their order counts, since they are hashed one after another; the fixed length keeps the
// boundaries between them unambiguous. Another set of strings gives other row names, so values
// stored under the old set are no longer found.
bool SecurePrefs::SetKeys(const std::array<std::string, KeyCount>& keys)
{
    if (!std::all_of(keys.begin(), keys.end(), [](const std::string& key) { return IsValidKey(key); })) {
        Log::Error("SecurePrefs: key strings refused; each of the five must be five letters or digits");
        return false;
    }
    if (!SodiumReady()) {
        return false;
    }
    // The strings are condensed into one master key, which serves only to derive the two working
    // keys and is wiped afterwards.
    std::array<unsigned char, crypto_kdf_KEYBYTES> master{};
    crypto_generichash_state hashState;
    crypto_generichash_init(&hashState, nullptr, 0, master.size());
    for (const std::string& key : keys) {
        crypto_generichash_update(&hashState, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    }
    crypto_generichash_final(&hashState, master.data(), master.size());
    sodium_memzero(&hashState, sizeof hashState);

    Secrets& secrets = State();
    crypto_kdf_derive_from_key(secrets.nameKey.data(), secrets.nameKey.size(), NameKeyId, KdfContext, master.data());
    crypto_kdf_derive_from_key(secrets.valueKey.data(), secrets.valueKey.size(), ValueKeyId, KdfContext, master.data());
    sodium_memzero(master.data(), master.size());
    secrets.configured = true;
    return true;
}

bool SecurePrefs::IsConfigured()
{
    return State().configured;
}

// Only the keys in memory go. The stored rows stay, and setting the same strings again makes them
// readable.
void SecurePrefs::ClearKeys()
{
    State().Wipe();
}

// Unlike the other lookups, this one gives an empty string without an error line when no keys are
// set.
std::string SecurePrefs::StoredKey(std::string_view key)
{
    const Secrets& secrets = State();
    return secrets.configured ? HashName(secrets, key) : std::string();
}

void SecurePrefs::SetInt(std::string_view key, int value)
{
    Store(key, TypeTag::Int, NumberBytes(value));
}

int SecurePrefs::GetInt(std::string_view key, int def)
{
    return BytesNumber<int>(Load(key, TypeTag::Int)).value_or(def);
}

void SecurePrefs::SetFloat(std::string_view key, float value)
{
    Store(key, TypeTag::Float, NumberBytes(value));
}

float SecurePrefs::GetFloat(std::string_view key, float def)
{
    return BytesNumber<float>(Load(key, TypeTag::Float)).value_or(def);
}

void SecurePrefs::SetString(std::string_view key, std::string_view value)
{
    Store(key, TypeTag::String, value);
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view def)
{
    auto bytes = Load(key, TypeTag::String);
    return bytes ? std::move(*bytes) : std::string(def);
}

// Looks only for the row and does not decrypt it, so it can be true where a getter still returns
// the default because the value is damaged or of another type.
bool SecurePrefs::HasKey(std::string_view key)
{
    const Secrets* secrets = Configured();
    return secrets != nullptr && PlayerPrefs::HasKey(HashName(*secrets, key));
}

void SecurePrefs::DeleteKey(std::string_view key)
{
    if (const Secrets* secrets = Configured()) {
        PlayerPrefs::DeleteKey(HashName(*secrets, key));
    }
}

// Clears the whole shared store, plain PlayerPrefs entries included, and works without keys.
void SecurePrefs::DeleteAll()
{
    PlayerPrefs::DeleteAll();
}

// Commits plain PlayerPrefs changes too, because both kinds wait in the same store.
bool SecurePrefs::Save()
{
    return PlayerPrefs::Save();
}

} // namespace Engine
