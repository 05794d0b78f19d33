#include "engine/resources/Platform.h"

#include <optional>

#include "engine/core/World.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Engine {

namespace {

constexpr bool BuiltForPhone()
{
#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

/// A test's choice of device, for the world it made.
struct PhoneOverride {
    std::optional<bool> phone;
};

} // namespace

bool Platform::IsPhone()
{
    // Asked before the first world too (the application choosing its window).
    const PhoneOverride* chosen = World::HasCurrent() ? World::Current().FindState<PhoneOverride>() : nullptr;
    return chosen && chosen->phone ? *chosen->phone : BuiltForPhone();
}
void Platform::SetPhoneForTests(bool phone)
{
    World::Current().State<PhoneOverride>().phone = phone;
}

} // namespace Engine
