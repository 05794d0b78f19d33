#pragma once

#include <string>

namespace Client::Framework {

/// Delivers a message by name to a scene object, on the main thread.
class NativeMessages final {
public:
    NativeMessages() = delete;

    /// Hands `method`(`argument`) to every `INativeMessageReceiver` component
    /// of the active object named `objectName`. True when one handled it;
    /// otherwise a warning names the object and method.
    static bool Send(const std::string& objectName, const std::string& method, const std::string& argument);
};

} // namespace Client::Framework
