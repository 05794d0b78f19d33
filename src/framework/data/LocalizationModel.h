#pragma once

#include <string>
#include <string_view>

#include "framework/data/ModelBase.h"

namespace Client::Framework::Localizations {

/// One text of the localization table in the five languages.
class LocalizationModel final : public Dao::Model::ModelBase {
public:
    LocalizationModel() = default;
    explicit LocalizationModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string key;
    std::string jp;
    std::string en;
    std::string kr;
    std::string cn;
    std::string tw;

    /// The column of a language name: "Japanese" `jp`, "Korean" `kr`,
    /// "Chinese" and "ChineseSimplified" `cn`, "ChineseTraditional" `tw`,
    /// every other language `en`.
    const std::string& Get(std::string_view language) const;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<LocalizationModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Framework::Localizations
