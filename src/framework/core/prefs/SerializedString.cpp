/*
 * Wraps a string in a small binary record stream and carries that stream as Base64 text. Write
 * lays down a header record, a string record with a variable-length size, an end mark and zero
 * padding. Read walks the same order through a Reader, whose position advances with each call, so
 * the sequence of reads must mirror the sequence of writes. Any deviation it detects ends in a
 * FormatError.
 */
#include "framework/core/prefs/SerializedString.h"

#include "framework/core/prefs/Base64.h"

namespace Client::Framework::Core {

namespace {

constexpr std::uint8_t HeaderRecord = 0;
constexpr std::uint8_t StringRecord = 6;
constexpr std::uint8_t EndRecord = 11;
constexpr std::int32_t RootId = 1;
constexpr std::int32_t HeaderId = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
constexpr std::int32_t ObjectId = 1;
constexpr std::size_t InitialCapacity = 256;

// Least significant byte first, whatever the byte order of the machine; -1 becomes four bytes of
// 0xFF.
void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

// A forward-only cursor over bytes it does not own, so the input must outlive it. The position
// never passes the end, because each read checks what is left before advancing.
class Reader final {
public:
    explicit Reader(std::span<const std::uint8_t> input)
        : bytes(input)
    {
    }

    std::uint8_t Byte()
    {
        if (at >= bytes.size()) {
            throw SerializedString::FormatError("serialized string is cut short");
        }
        return bytes[at++];
    }

    std::int32_t Int32()
    {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= std::uint32_t{Byte()} << shift;
        }
        return static_cast<std::int32_t>(bits);
    }

    // A 7-bit variable-length count of at most five bytes that fits an int32.
    std::size_t Length()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = Byte();
            value |= std::uint32_t{static_cast<std::uint8_t>(b & 0x7F)} << shift;
            if ((b & 0x80) == 0) {
                // The fifth byte lands at bit 28, where only its low four bits fit into 32. Bits
                // 0x70 would be shifted out unseen and are tested separately; the first test
                // rejects bit 31. The largest accepted fifth byte is therefore 7.
                if (value > 0x7FFFFFFFu || (shift == 28 && (b & 0x70) != 0)) {
                    throw SerializedString::FormatError("serialized string length is out of range");
                }
                return value;
            }
        }
        throw SerializedString::FormatError("serialized string length is malformed");
    }

    std::string Text(std::size_t length)
    {
        // Comparing with the remainder avoids adding length to the position, a sum that could
        // overflow where std::size_t is 32 bits wide.
        if (length > bytes.size() - at) {
            throw SerializedString::FormatError("serialized string is cut short");
        }
        std::string text(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
        return text;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

} // namespace

std::vector<std::uint8_t> SerializedString::Write(std::string_view text)
{
    std::vector<std::uint8_t> out;
    out.push_back(HeaderRecord);
    PutInt32(out, RootId);
    PutInt32(out, HeaderId);
    PutInt32(out, MajorVersion);
    PutInt32(out, MinorVersion);
    out.push_back(StringRecord);
    PutInt32(out, ObjectId);
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits per byte, lowest first, with 0x80 meaning that more follow: a length of 200 is
    // written as 0xC8, 0x01.
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(EndRecord);

    // The total size doubles from 256 until the stream fits. A text of 231 bytes needs exactly 256
    // with its 25 bytes of framing; one byte more gives 512.
    std::size_t capacity = InitialCapacity;
    while (capacity < out.size()) {
        capacity *= 2;
    }
    out.resize(capacity, 0);
    return out;
}

std::string SerializedString::Read(std::span<const std::uint8_t> bytes)
{
    Reader reader(bytes);
    if (reader.Byte() != HeaderRecord) {
        throw FormatError("serialized string has no header record");
    }
    // The ids are read only to move past them; their values are not checked.
    reader.Int32(); // root id
    reader.Int32(); // header id
    const std::int32_t major = reader.Int32();
    const std::int32_t minor = reader.Int32();
    if (major != MajorVersion || minor != MinorVersion) {
        throw FormatError("serialized string has an unknown version");
    }
    if (reader.Byte() != StringRecord) {
        throw FormatError("serialized stream does not hold a string");
    }
    reader.Int32(); // object id
    // The argument is evaluated before Text runs, so the position already stands behind the length
    // prefix.
    std::string text = reader.Text(reader.Length());
    if (reader.Byte() != EndRecord) {
        throw FormatError("serialized string has no end record");
    }
    // Whatever follows the end record is ignored, which is how the zero padding from Write is
    // passed over.
    return text;
}

std::string SerializedString::Encode(std::string_view text)
{
    return Base64::Encode(Write(text));
}

std::string SerializedString::Decode(std::string_view base64)
{
    std::vector<std::uint8_t> bytes;
    if (!Base64::Decode(base64, bytes)) {
        throw FormatError("serialized string is not Base64");
    }
    return Read(bytes);
}

} // namespace Client::Framework::Core
