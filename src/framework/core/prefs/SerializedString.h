#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Client::Framework::Core {

/// The binary stream that holds one string in the preference store and in
/// the cached master files: a serialization header record, a string object
/// record and a message end record, integers little-endian.
///
///     00 | 01 00 00 00 | FF FF FF FF | 01 00 00 00 | 00 00 00 00   header
///     06 | 01 00 00 00 | <7-bit length> <UTF-8 bytes>              string
///     0B                                                            end
///
/// Stored streams were written from a growable buffer taken whole, so zero
/// bytes follow the end record up to the buffer's capacity; `Write` pads the
/// same way and `Read` ignores whatever follows the end record.
class SerializedString final {
public:
    /// A text that is not Base64 or not such a stream.
    class FormatError final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    SerializedString() = delete;

    /// The stream of `text`, padded with zero bytes to the capacity of a
    /// buffer that starts at 256 bytes and doubles when full.
    static std::vector<std::uint8_t> Write(std::string_view text);

    /// The string held by `bytes`. Throws FormatError when the records are
    /// missing, of another type or cut short.
    static std::string Read(std::span<const std::uint8_t> bytes);

    /// Base64 of the stream of `text`.
    static std::string Encode(std::string_view text);
    /// The string held by the Base64 text `base64`. Throws FormatError when
    /// the text is not Base64 or does not hold such a stream.
    static std::string Decode(std::string_view base64);
};

} // namespace Client::Framework::Core
