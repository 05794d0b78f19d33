/*
 * Pairs an object builder with an id drawn from a process-wide counter, and places what it builds
 * under the requested parent.
 */
#include "engine/core/Template.h"

#include "engine/core/GameObject.h"

namespace Engine {

namespace {
int nextTemplateId = 1;
}

Template::Template(std::string path, Builder builder)
    : resourcePath(std::move(path))
    , build(std::move(builder))
    , templateId(nextTemplateId++)
{
}

GameObject& Template::Instantiate(Transform* parent) const
{
    GameObject& object = build(parent);
    // Covers a builder that did not attach the object to the given parent; passing false keeps the
    // local values as built.
    if (parent && object.transform().parent() != parent) {
        object.transform().SetParent(parent, false);
    }
    return object;
}

} // namespace Engine
