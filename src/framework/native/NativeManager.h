#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "framework/core/GameSingleton.h"
#include "framework/core/rest/DateTime.h"
#include "framework/native/INativeHelper.h"
#include "framework/native/INativeMessageReceiver.h"

namespace Client::Framework {

/// The game's door to the operating system: version, vibration, the tweet
/// page, local notifications and camera-roll saves, all forwarded to the
/// platform adapter (`helper`). Platform results come back as messages by
/// name to the manager's own object ("TweetCallback",
/// "SaveCameraRollFinished").
class NativeManager final : public GameSingleton<NativeManager>, public INativeMessageReceiver {
public:
    using ResultDelegate = Engine::Callback<void(const std::string& result)>;

    /// The adapter, made on first use on the manager's own object.
    INativeHelper* helper = nullptr;
    /// Receives a camera-roll save result.
    Engine::Callback<void(const std::string&)> finished;
    /// Receives the tweet result.
    ResultDelegate resultCallback;

    std::string GetVersion();
    /// Vibrates for count × 100 ms.
    void Vibration(int count);
    void Tweet(const std::string& text, const std::string& url, const std::string& imgFile, ResultDelegate callback);
    void TweetCallback(const std::string& result);
    void SaveCameraRoll(const std::string& path, Engine::Callback<void(const std::string&)> onFinished);
    void SaveCameraRollFinished(const std::string& result);
    /// A notification `addTime` seconds from now.
    void SetLocalNitificationAddTime(const std::string& comment, std::int64_t addTime);
    void SetLocalNotification(const std::string& comment, const Core::DateTime& dateTime);
    void ClearLocalNitification();

    bool OnNativeMessage(const std::string& method, const std::string& argument) override;

private:
    INativeHelper& _Helper();
};

} // namespace Client::Framework
