#pragma once

#include <string>

namespace Client::Game {

// The web pages the menus open in the system browser: the feedback forms
// and the store page. Their addresses are settings of the build.
class WebPages final {
public:
    // Settings key of the menu dialog's own feedback form.
    static constexpr const char* MenuFormURLSetting = "MenuFormURL";
    // The device type sent to the forms.
    static constexpr const char* DeviceName = "android";

    WebPages() = delete;

    // `format` with {0} the device type, {1} the version and {2} the user id,
    // each percent-escaped so an id or version cannot add query fields or
    // change the address.
    static std::string FillForm(const std::string& format, const std::string& version, const std::string& userId);
    // The feedback form of the current language: the Korean form when the
    // short language code is "kr", the general one otherwise.
    static std::string FeedbackFormFormat();
    // Opens the feedback form of the current language, filled.
    static void OpenFeedbackForm();
    // Opens the menu dialog's own form, filled.
    static void OpenMenuForm();
    // Opens the store page.
    static void OpenStorePage();

    // RFC 3986 percent-escaping of everything but the unreserved characters.
    static std::string Escape(const std::string& text);

private:
    static void _Open(const std::string& what, const std::string& url);
};

} // namespace Client::Game
