#pragma once

#include "framework/debug/CommonSceneDebug.h"

namespace Client::Framework::Debug {

/// The boot scene's menu: the common entries.
class BootSceneDebug final : public CommonSceneDebug { };

} // namespace Client::Framework::Debug
