#include "engine/resources/Platform.h"

#include <optional>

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

std::optional<bool>& _Override()
{
    static std::optional<bool> phone;
    return phone;
}

} // namespace

bool Platform::IsPhone()
{
    return _Override().value_or(BuiltForPhone());
}
void Platform::SetPhoneForTests(bool phone)
{
    _Override() = phone;
}
void Platform::ResetForTests()
{
    _Override().reset();
}

} // namespace Engine
