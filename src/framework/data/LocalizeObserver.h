#pragma once

#include <string>

#include "framework/core/SystemBehaviour.h"
#include "framework/data/ILocalizedText.h"

namespace Client::Framework::Localizations {

/// Shows the localized text of its key on the text widget of its object,
/// as soon as the localization manager is ready: labels made before the
/// master data is loaded fill in later by themselves.
class LocalizeObserver : public SystemBehaviour {
public:
    /// The key without carriage returns, line feeds and tabs, which a key
    /// typed into a label's design often carries.
    std::string localizeKey() const;
    /// Stores the key and shows its text at once.
    void SetLocalizeKey(const std::string& key);

    /// The text widget on the same object, found on first use; null when
    /// the object has none.
    ILocalizedText* Text();

    /// The localized text of the key, without arguments.
    virtual std::string GetText();
    /// Shows `str` and marks the label as filled.
    virtual void UpdateText(const std::string& str);
    /// Shows a text of the caller's own; the key's text no longer replaces it.
    void OverrideText(const std::string& text);

    bool initialized = false;

    void Start() override;
    void Update() override;

protected:
    std::string _localizeKey;

private:
    void _TryFill();

    ILocalizedText* _textComponent = nullptr;
};

} // namespace Client::Framework::Localizations
