/*
 * Finds localization records by key with a linear scan, remembering each result in cachedDict so
 * that a repeated key skips the scan.
 */
#include "framework/data/LocalizationMaster.h"

namespace Client::Framework::Localizations {

const LocalizationModel* LocalizationMaster::Get(const std::string& key) const
{
    if (const auto cached = cachedDict.find(key); cached != cachedDict.end()) {
        return cached->second;
    }
    const LocalizationModel* found = nullptr;
    for (const auto& record : _AllList()) {
        if (record->key == key) {
            found = record.get();
            break;
        }
    }
    // A miss is stored too, as null, so an unknown key is scanned for once and not again while its
    // entry stays.
    cachedDict.emplace(key, found);
    return found;
}

std::string LocalizationMaster::Get(const std::string& key, std::string_view language) const
{
    const LocalizationModel* record = Get(key);
    return record ? record->Get(language) : std::string();
}

} // namespace Client::Framework::Localizations
