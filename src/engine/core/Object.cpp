/*
 * Numbers objects from one counter shared by the whole process.
 */
#include "engine/core/Object.h"

namespace Engine {

namespace {
int nextInstanceId = 1;
}

Object::Object()
    : instanceId(nextInstanceId++)
{
}

Object::~Object() = default;

} // namespace Engine
