#pragma once

#include <string>

namespace Client::Framework::Localizations {

/// What a localized label needs from a text widget: a way to show a text.
/// The interface toolkit's text component implements it.
class ILocalizedText {
public:
    ILocalizedText() = default;
    ILocalizedText(const ILocalizedText&) = default;
    ILocalizedText& operator=(const ILocalizedText&) = default;
    ILocalizedText(ILocalizedText&&) = default;
    ILocalizedText& operator=(ILocalizedText&&) = default;
    virtual ~ILocalizedText() = default;

    virtual void SetText(const std::string& text) = 0;
};

} // namespace Client::Framework::Localizations
