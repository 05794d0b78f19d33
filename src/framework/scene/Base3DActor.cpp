#include "framework/scene/Base3DActor.h"

#include "framework/scene/BaseFSM.h"

namespace Client::Framework {

void Base3DActor::Initialize(Engine::Transform* parent)
{
    uniqId = incrementId;
    incrementId += 1;
    active = true;
    destroyRequest = false;
    if (parent) {
        cachedTransform().SetParent(parent, true);
    }
}

void Base3DActor::OnUpdate()
{
    if (state) {
        state->OnUpdate(*this);
    }
}

} // namespace Client::Framework
