#pragma once

#include <string>

namespace Client::Framework {

/// A component that takes messages by name, the way results come back from
/// the platform side (dialog answers, tweet results): the sender names a
/// scene object and a method, and gives one text argument.
class INativeMessageReceiver {
public:
    INativeMessageReceiver() = default;
    virtual ~INativeMessageReceiver() = default;
    INativeMessageReceiver(const INativeMessageReceiver&) = delete;
    INativeMessageReceiver& operator=(const INativeMessageReceiver&) = delete;

    /// Handles `method` with `argument`; false for a method it does not have.
    virtual bool OnNativeMessage(const std::string& method, const std::string& argument) = 0;
};

} // namespace Client::Framework
