/*
 * Fills a label from its key once the localization manager is ready. Start and Update both poll
 * through _TryFill, and every route to the widget ends in UpdateText, whose `initialized` flag
 * stops the polling.
 */
#include "framework/data/LocalizeObserver.h"

#include "framework/data/LocalizeManager.h"

namespace Client::Framework::Localizations {

std::string LocalizeObserver::localizeKey() const
{
    std::string key;
    key.reserve(_localizeKey.size());
    for (const char c : _localizeKey) {
        if (c != '\r' && c != '\n' && c != '\t') {
            key += c;
        }
    }
    return key;
}

void LocalizeObserver::SetLocalizeKey(const std::string& key)
{
    _localizeKey = key;
    UpdateText(GetText());
}

ILocalizedText* LocalizeObserver::Text()
{
    // Only a found widget is remembered; after a null result the next call searches again.
    if (!_textComponent) {
        _textComponent = cachedGameObject().GetComponent<ILocalizedText>();
    }
    return _textComponent;
}

std::string LocalizeObserver::GetText()
{
    if (!LocalizeManager::HasInstance()) {
        return "";
    }
    return LocalizeManager::Instance().GetText(localizeKey());
}

void LocalizeObserver::UpdateText(const std::string& str)
{
    if (ILocalizedText* text = Text()) {
        text->SetText(str);
    }
    // Set even when there is no widget, so an object without one does not retry every frame.
    initialized = true;
}

void LocalizeObserver::OverrideText(const std::string& text)
{
    UpdateText(text);
}

void LocalizeObserver::Start()
{
    _TryFill();
}

void LocalizeObserver::Update()
{
    _TryFill();
}

void LocalizeObserver::_TryFill()
{
    if (!initialized && LocalizeManager::HasInstance() && LocalizeManager::Instance().IsReady()) {
        UpdateText(GetText());
    }
}

} // namespace Client::Framework::Localizations
