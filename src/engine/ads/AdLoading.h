#pragma once

#include <memory>
#include <string>

#include "engine/ads/AdNetwork.h"

namespace Engine {

/// Starts a simulated load of `ad`: the outcome (an empty error on success)
/// reaches `ad->_FinishLoad` once the network's load time has passed, unless
/// the ad is gone by then.
template <typename Ad> void ScheduleAdLoad(const std::shared_ptr<Ad>& ad)
{
    std::weak_ptr<Ad> weak = ad;
    const std::string error = AdNetwork::NextLoadError();
    AdNetwork::Post(AdNetwork::config().loadSeconds, [weak, error] {
        if (auto live = weak.lock()) {
            live->_FinishLoad(error);
        }
    });
}

} // namespace Engine
