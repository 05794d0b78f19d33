/*
 * Gives shared actor states their default logging: entering a state writes the actor's id and the
 * state's class name, provided both stateLog and logging are set.
 */
#include "framework/scene/BaseFSM.h"

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"
#include "framework/scene/Base3DActor.h"

namespace Client::Framework {

void BaseFSM::OnStart(Base3DActor& actor)
{
    if (stateLog) {
        Log(std::to_string(actor.uniqId) + " : " + className());
    }
}

void BaseFSM::Log(const std::string& str)
{
    if (logging) {
        Engine::Log::Info(str);
    }
}

std::string BaseFSM::className() const
{
    return DynamicTypeName(*this);
}

} // namespace Client::Framework
