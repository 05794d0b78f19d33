#pragma once

#include <string>

#include "engine/core/Task.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/native/INativeHelper.h"

namespace Client::Framework {

/// The desktop adapter: vibration through the engine's haptics (or a log
/// line), the system browser for the tweet page, the build's version.
/// Local notifications and the camera roll have nothing to do here, as on
/// the phone adapter: a camera-roll save never reports back.
class NativeHelperDesktop final : public SystemBehaviour, public INativeHelper {
public:
    /// The setting holding the tweet-intent address; the escaped text is
    /// appended to it.
    static constexpr const char* TweetURLSetting = "TweetURL";

    void Vibration(int count) override;
    void SetLocalNotification(const std::string& comment, const Core::DateTime& dateTime) override;
    void ClearLocalNitification() override;
    void Tweet(const std::string& text, const std::string& url, const std::string& img_file,
        const std::string& callback_obj, const std::string& callback_method) override;
    std::string GetVersion() override;
    void SaveCameraRoll(const std::string& path) override;

    /// `text` with every byte outside the unreserved set percent-encoded.
    static std::string EscapeURL(const std::string& text);

private:
    Engine::Task _TweetResult(std::string callback_obj, std::string callback_method);
};

} // namespace Client::Framework
