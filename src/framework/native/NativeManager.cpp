/*
 * Forwards each request to one adapter and routes the results back to the caller's callbacks.
 * `Tweet` passes this object's name and "TweetCallback" along, the adapter later sends a message
 * to that name, and `OnNativeMessage` turns it into the method call.
 */
#include "framework/native/NativeManager.h"

#include <utility>

#include "framework/core/rest/DateTimeEx.h"
#include "framework/core/util/Utility.h"
#include "framework/native/NativeHelperDesktop.h"

namespace Client::Framework {

INativeHelper& NativeManager::_Helper()
{
    // An adapter already placed in the public `helper` is used as it is; the desktop one is added
    // only when there is none.
    if (!helper) {
        helper = &gameObject().AddComponent<NativeHelperDesktop>();
    }
    return *helper;
}

std::string NativeManager::GetVersion()
{
    return _Helper().GetVersion();
}

void NativeManager::Vibration(int count)
{
    _Helper().Vibration(count);
}

void NativeManager::Tweet(
    const std::string& text, const std::string& url, const std::string& imgFile, ResultDelegate callback)
{
    // Stored before the request goes out. There is a single slot, so a second tweet before the
    // first result replaces the first callback.
    resultCallback = std::move(callback);
    _Helper().Tweet(text, url, imgFile, gameObject().name, "TweetCallback");
}

void NativeManager::TweetCallback(const std::string& result)
{
    if (resultCallback) {
        resultCallback(result);
    }
}

void NativeManager::SaveCameraRoll(const std::string& path, Engine::Callback<void(const std::string&)> onFinished)
{
    // An empty callback leaves the one from an earlier save in place.
    if (!onFinished.empty()) {
        finished = std::move(onFinished);
    }
    _Helper().SaveCameraRoll(path);
}

void NativeManager::SaveCameraRollFinished(const std::string& result)
{
    finished(result);
}

void NativeManager::SetLocalNitificationAddTime(const std::string& comment, std::int64_t addTime)
{
    // With the clock at 1000 and an `addTime` of 60, the notification is set for Unix time 1060.
    SetLocalNotification(comment, Core::DateTimeEx::FromUnixTime(Core::Utility::GetUnixTime() + addTime));
}

void NativeManager::SetLocalNotification(const std::string& comment, const Core::DateTime& dateTime)
{
    _Helper().SetLocalNotification(comment, dateTime);
}

void NativeManager::ClearLocalNitification()
{
    _Helper().ClearLocalNitification();
}

bool NativeManager::OnNativeMessage(const std::string& method, const std::string& argument)
{
    if (method == "TweetCallback") {
        TweetCallback(argument);
        return true;
    }
    if (method == "SaveCameraRollFinished") {
        SaveCameraRollFinished(argument);
        return true;
    }
    // False lets the sender try other receivers and warn if none knows the method.
    return false;
}

} // namespace Client::Framework
