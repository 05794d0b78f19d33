/*
 * Gathers one view's batches and packs their instances into a single shared array, with every
 * accepted batch recording its own range there.
 */
#include "engine/render/SceneDrawList.h"

namespace Engine {

void SceneDrawList::Clear()
{
    batchList.clear();
    instanceList.clear();
}

void SceneDrawList::AddBatch(const Batch& batch, std::span<const Instance> instances)
{
    if (batch.mesh == nullptr || batch.texture == nullptr || instances.empty() || batch.mesh->vertices().empty()) {
        return;
    }
    Batch added = batch;
    // Taken before the insert: with 5 instances stored, a batch of 3 covers indices 5 to 7.
    added.firstInstance = static_cast<std::uint32_t>(instanceList.size());
    added.instanceCount = static_cast<std::uint32_t>(instances.size());
    instanceList.insert(instanceList.end(), instances.begin(), instances.end());
    batchList.push_back(added);
}

} // namespace Engine
