/*
 * Passes a component's questions and tasks on to its game object and that object's world; apart
 * from isActiveAndEnabled, these calls need an owner, which _Attach sets before Awake.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::transform() const
{
    return owner->transform();
}

bool Component::isActiveAndEnabled() const
{
    return enabled && owner && owner->activeInHierarchy();
}

void Component::StartTask(Task task)
{
    owner->world().tasks().Start(this, std::move(task));
}

void Component::StopAllTasks()
{
    owner->world().tasks().StopAll(this);
}

} // namespace Engine
