/*
 * Forwards each read and write to the clock of the current world, so values follow whichever world
 * is current and nothing is cached here.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

float Time::deltaTime()
{
    return World::Current().clock().deltaTime;
}
float Time::unscaledDeltaTime()
{
    return World::Current().clock().unscaledDeltaTime;
}
float Time::time()
{
    // Narrowing to float coarsens the result as the total grows: past 16384 seconds, neighbouring
    // values are about 0.002 apart.
    return static_cast<float>(World::Current().clock().time);
}
float Time::unscaledTime()
{
    return static_cast<float>(World::Current().clock().unscaledTime);
}
float Time::realtimeSinceStartup()
{
    return static_cast<float>(World::Current().clock().realtime);
}
int Time::frameCount()
{
    return World::Current().clock().frameCount;
}
float Time::timeScale()
{
    return World::Current().clock().timeScale;
}
void Time::SetTimeScale(float scale)
{
    // A negative scale is stored as zero: -0.5 becomes 0, while 2 is kept.
    World::Current().clock().timeScale = std::max(0.0f, scale);
}
int Time::targetFrameRate()
{
    return World::Current().clock().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond)
{
    World::Current().clock().targetFrameRate = framesPerSecond;
}

} // namespace Engine
