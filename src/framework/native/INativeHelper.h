#pragma once

#include <string>

#include "framework/core/rest/DateTime.h"

namespace Client::Framework {

/// The platform adapter behind `NativeManager`.
class INativeHelper {
public:
    INativeHelper() = default;
    virtual ~INativeHelper() = default;
    INativeHelper(const INativeHelper&) = delete;
    INativeHelper& operator=(const INativeHelper&) = delete;

    /// Vibrates for count × 100 milliseconds.
    virtual void Vibration(int count) = 0;
    virtual void SetLocalNotification(const std::string& comment, const Core::DateTime& dateTime) = 0;
    virtual void ClearLocalNitification() = 0;
    /// Opens the tweet page for `text` and `url`; the result ("success") is
    /// sent later as the message `callback_method` to the scene object named
    /// `callback_obj`.
    virtual void Tweet(const std::string& text, const std::string& url, const std::string& img_file,
        const std::string& callback_obj, const std::string& callback_method)
        = 0;
    /// The application version.
    virtual std::string GetVersion() = 0;
    virtual void SaveCameraRoll(const std::string& path) = 0;
};

} // namespace Client::Framework
