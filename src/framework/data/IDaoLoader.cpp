/*
 * Decides which table names are acceptable and logs the refused ones in a printable form.
 */
#include "framework/data/IDaoLoader.h"

#include "engine/core/Log.h"

namespace Client::Framework::Dao {

namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Quotes a refused name for the log without letting control bytes through.
std::string Printable(std::string_view name)
{
    std::string text;
    for (const char c : name.substr(0, 80)) {
        // Where char is signed, bytes from 0x80 up would be negative and turn into "?"; the cast
        // lets them through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return text;
}

} // namespace

bool IDaoLoader::IsMasterName(std::string_view name)
{
    // The empty test must come first, because front() on an empty view is undefined. Length is
    // counted in bytes.
    if (name.empty() || name.size() > 64 || !IsLetter(name.front())) {
        return false;
    }
    for (const char c : name) {
        if (!IsLetter(c) && !IsDigit(c)) {
            return false;
        }
    }
    return true;
}

bool IDaoLoader::CheckMasterName(std::string_view name)
{
    if (IsMasterName(name)) {
        return true;
    }
    Engine::Log::Error("Master name refused: [" + Printable(name) + "]");
    return false;
}

} // namespace Client::Framework::Dao
