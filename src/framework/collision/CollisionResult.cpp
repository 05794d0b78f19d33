/*
 * Renders the two vectors of a hit as text and writes them to the information log as one line.
 */
#include "framework/collision/CollisionResult.h"

#include "engine/core/Log.h"
#include "framework/core/format/StringFormat.h"

namespace Client::Framework::Collision {

std::string CollisionResult::VectorText(const Engine::Vector3& v)
{
    // Halves round away from zero, so 1.25 shows as 1.3.
    return Core::StringFormat::Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z);
}

void CollisionResult::DebugPrintf() const
{
    Engine::Log::Info(
        Core::StringFormat::Format("contactPos:{0} PushVec:{1}", VectorText(contactPosision), VectorText(pushVector)));
}

} // namespace Client::Framework::Collision
