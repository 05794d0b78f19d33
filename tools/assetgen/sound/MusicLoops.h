#pragma once

#include "assetgen/sound/Buffer.h"

namespace Tools::AssetGen {

/// The two music loops. Each is a whole number of bars, and every note that
/// rings past the end is folded back into the start, so the file loops
/// without a seam.
class MusicLoops final {
public:
    static constexpr int Rate = 32000;

    MusicLoops() = delete;

    /// The run: 8 bars at 140 beats per minute in A minor, drums, bass and a
    /// pulse lead.
    static Buffer Run();
    /// The stage select and the opening: 4 slow bars in D minor, a dark pad,
    /// a drone, a heartbeat and a few piano notes.
    static Buffer Dread();
};

} // namespace Tools::AssetGen
