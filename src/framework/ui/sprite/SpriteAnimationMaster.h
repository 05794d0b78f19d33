#pragma once

#include <map>
#include <string>

#include "framework/ui/sprite/SpriteAnimationModel.h"

namespace Client::Framework {

/// A table of motions by key.
class SpriteAnimationMaster final {
public:
    std::map<std::string, SpriteAnimationModel> modelList;

    /// Sets the entry, replacing an earlier one.
    void AddModel(const std::string& key, const SpriteAnimationModel& model);
    /// The motion of `key`, or null.
    const SpriteAnimationModel* GetModel(const std::string& key) const;
};

} // namespace Client::Framework
