#pragma once

#include <string>

namespace Client::Framework {

/// Routes a clip event to the observer method of the same name, the way
/// both animation observers receive them. False when no method has that
/// name; the caller says so in its own words.
template <typename Observer>
bool DispatchClipEvent(Observer& observer, const std::string& function, const std::string& stringParameter)
{
    if (function == "KeyFrame") {
        observer.KeyFrame(stringParameter);
    } else if (function == "AnimationEnd") {
        observer.AnimationEnd();
    } else if (function == "PlaySE") {
        observer.PlaySE(stringParameter);
    } else if (function == "ActiveFalse") {
        observer.ActiveFalse();
    } else if (function == "ActiveTrue") {
        observer.ActiveTrue();
    } else {
        return false;
    }
    return true;
}

} // namespace Client::Framework
