#pragma once

#include <string>

namespace Engine {

/// A component that hears the events of the clips played on its object
/// ("KeyFrame", "AnimationEnd", "PlaySE", "ActiveFalse", "ActiveTrue", or
/// any other function name a clip names).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& function, const std::string& stringParameter) = 0;
};

} // namespace Engine
