/*
 * Registers the three world templates by calling each builder's Register in turn; a new builder
 * needs its own call here.
 */
#include "game/layouts/world/WorldTemplates.h"

#include "game/layouts/world/BackgroundBuilder.h"
#include "game/layouts/world/CubeTemplateBuilder.h"
#include "game/layouts/world/RunnerModelBuilder.h"

namespace Client::Game {

void WorldTemplates::RegisterAll()
{
    CubeTemplateBuilder::Register();
    RunnerModelBuilder::Register();
    BackgroundBuilder::Register();
}

} // namespace Client::Game
