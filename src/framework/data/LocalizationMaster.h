#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/data/LocalizationModel.h"
#include "framework/data/MasterBase.h"

namespace Client::Framework::Localizations {

/// The localization table ("LocalizationMaster"): texts by key. Its data
/// belongs to the game's tables, so its full name is
/// "Client.Game.Model.Master.LocalizationMaster".
class LocalizationMaster final : public Dao::Master::MasterBase<LocalizationModel> {
public:
    using MasterBase::MasterBase;

    std::string DictionaryKey() const override { return "Client.Game.Model.Master.LocalizationMaster"; }

    /// The first record in file order whose key is exactly `key`, or null;
    /// every answer, a missing one too, is remembered.
    const LocalizationModel* Get(const std::string& key) const;
    /// The record's text for the language name; empty without a record.
    std::string Get(const std::string& key, std::string_view language) const;

    /// Key to the record found for it (null when there is none).
    mutable std::unordered_map<std::string, const LocalizationModel*> cachedDict;
};

} // namespace Client::Framework::Localizations
