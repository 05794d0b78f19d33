/*
 * Reads the device clock, formats durations, tests and clears bits, and parses colour texts, with
 * no state kept between calls. The formatters share TwoDigits and the text functions share
 * ReplaceAll. The debugger stop acts only in development builds.
 */
#include "framework/core/util/Utility.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>

namespace Client::Framework::Core {

namespace {

// At least two digits, the sign in front of the padding ("-05").
std::string TwoDigits(std::int64_t value)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the smallest 64-bit value valid, where a signed
    // negation would overflow.
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement is not searched again. The searched
        // text must not be empty, or the loop would not end.
        at += to.size();
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::int64_t Utility::GetUnixTime()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Utility::UnixToHHMMSS(std::int64_t time)
{
    // For 3725 the fields are 1, 125 / 60 = 2 and 5, giving "01:02:05". Division truncates toward
    // zero, so a negative time carries its sign into each nonzero field.
    return TwoDigits(time / 3600) + ":" + TwoDigits(time % 3600 / 60) + ":" + TwoDigits(time % 60);
}

std::string Utility::UnixToMMSS(int time)
{
    return TwoDigits(time / 60) + ":" + TwoDigits(time % 60);
}

bool Utility::IsBit(int flag, int bit)
{
    // One shared bit is enough: flag 4 with bit 6 gives true.
    return (flag & bit) != 0;
}

void Utility::ClearBit(int& flag, int bit)
{
    flag &= ~bit;
}

std::string Utility::ConvertString(std::string_view str)
{
    std::string text(str);
    ReplaceAll(text, "\u00A5n", "\n");
    return text;
}

Engine::Color Utility::ColorTranslator_FromHtml(std::string_view colorString)
{
    std::string text(colorString);
    ReplaceAll(text, "#", "");
    ReplaceAll(text, "0x", "");
    // Only the length is checked here, so the short form "#FFF" throws. Characters after the sixth
    // are ignored.
    if (text.size() < 6) {
        throw std::invalid_argument("colour text needs six hexadecimal digits: " + std::string(colorString));
    }
    float channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[static_cast<std::size_t>(i * 2)]);
        const int low = HexDigit(text[static_cast<std::size_t>(i * 2 + 1)]);
        if (high < 0 || low < 0) {
            throw std::invalid_argument("colour text is not hexadecimal: " + std::string(colorString));
        }
        // Two digits give 0 to 255, scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], 1.0f};
}

} // namespace Client::Framework::Core

namespace Client::Framework::Core {

void Utility::_BreakIntoDebugger()
{
    if (!Engine::Log::developmentBuild()) {
        return;
    }
    // Only with a debugger attached: a trap without one would end the game.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            // The ten characters skipped are "TracerPid:", and stoi passes over the whitespace
            // after them. A process id of 0 means that no debugger is attached.
            if (std::stoi(line.substr(10)) != 0) {
                std::raise(SIGTRAP);
            }
            return;
        }
    }
}

} // namespace Client::Framework::Core
