/*
 * Plays rumbles on one SDL haptic device that is opened on first use and kept in file-level state.
 * The search runs once, and its result, found or not, is reused until Close resets it.
 */
#include "engine/audio/Haptics.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

struct HapticState {
    bool tried = false;
    SDL_Haptic* device = nullptr;
};

HapticState haptic;

SDL_Haptic* _Device()
{
    if (haptic.tried) {
        return haptic.device;
    }
    haptic.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return nullptr;
    }
    for (int i = 0; i < SDL_NumHaptics() && !haptic.device; ++i) {
        if (SDL_Haptic* opened = SDL_HapticOpen(i)) {
            if (SDL_HapticRumbleSupported(opened) == SDL_TRUE && SDL_HapticRumbleInit(opened) == 0) {
                haptic.device = opened;
            } else {
                SDL_HapticClose(opened);
            }
        }
    }
    // Without a device the subsystem is given back here, so Close quits it only when a device is
    // held and each successful init gets one quit.
    if (!haptic.device) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    return haptic.device;
}

} // namespace

bool Haptics::Vibrate(long milliseconds)
{
    // A negative length becomes 0, since the cast to Uint32 would turn -1 into 4294967295.
    const long length = std::max(0L, milliseconds);
    if (SDL_Haptic* device = _Device()) {
        if (SDL_HapticRumblePlay(device, 0.75f, static_cast<Uint32>(length)) == 0) {
            return true;
        }
    }
    Log::Info("Vibrate: " + std::to_string(length) + " ms (no haptic device)");
    return false;
}

void Haptics::Close()
{
    if (haptic.device) {
        SDL_HapticClose(haptic.device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    haptic = HapticState{};
}

} // namespace Engine
