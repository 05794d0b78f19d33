/*
 * Launches coins from pooled objects, each driven by two tween sequences that run side by side.
 * One handles looks: it reveals the coin, grows it, shrinks it and switches it off. The other
 * moves it along a bent path and reports departure and arrival. StartTime spreads the departures
 * into waves and ControlPoint bends each path, so coins of one wave need not overlap.
 */
#include "framework/ui/effects/CoinEffectGenerater.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/math/AMath.h"
#include "framework/core/resources/ObjectPool.h"

namespace Client::Framework {

float CoinEffectGenerater::StartTime(int index, int count, float create_interval, float delay)
{
    // Integer division sets the wave size. For 20 coins it is 4, so coins 0 to 3 leave after delay
    // and 4 to 7 one create_interval later. The minimum of 1 avoids dividing by zero below 5
    // coins, where each coin is its own wave.
    const int group = std::max(count / 5, 1);
    return static_cast<float>(index / group) * create_interval + delay;
}

Engine::Vector3 CoinEffectGenerater::ControlPoint(const Engine::Vector3& start_position,
    const Engine::Vector3& end_position, int count, float u, bool turnLeft, float sideLength)
{
    const Engine::Vector3 direction = end_position - start_position;
    Engine::Vector3 point = start_position + direction * u;
    // A zero direction cannot be normalized, so equal end points get no sideways shift. From
    // (0,0,0) to (10,0,0) with u 0.3, a left turn and sideLength 2, the point moves from (3,0,0)
    // to (3,2,0).
    if (count >= 3 && glm::length(direction) > 0.0f) {
        const Engine::Vector3 unit = glm::normalize(direction);
        // A quarter turn about the z axis keeps the z component.
        const Engine::Vector3 side
            = turnLeft ? Engine::Vector3(-unit.y, unit.x, unit.z) : Engine::Vector3(unit.y, -unit.x, unit.z);
        point += side * sideLength;
    }
    return point;
}

void CoinEffectGenerater::Create(const Engine::Template* coinTemplate, Engine::Transform* parent,
    const Engine::Vector3& start_position, const Engine::Vector3& end_position, int count, float width,
    float create_interval, float move_time, float delay, Callback startFunc, Callback goalFunc, Callback finishFunc)
{
    if (count <= 0) {
        return;
    }
    if (!coinTemplate) {
        Engine::Log::Warning("CoinEffectGenerater: no coin template");
        return;
    }
    for (int i = 0; i < count; ++i) {
        const float startTime = StartTime(i, count, create_interval, delay);
        const float u = AMath::FRand(0.2f, 0.5f, 1000);
        bool turnLeft = true;
        float sideLength = 0.0f;
        // Same threshold as in ControlPoint, which ignores both values for one or two coins and
        // keeps them on the straight line.
        if (count >= 3) {
            turnLeft = AMath::Rand(0, 100) < 50;
            sideLength = AMath::FRand(0.0f, width, 1000);
        }
        const Engine::Vector3 control = ControlPoint(start_position, end_position, count, u, turnLeft, sideLength);

        Engine::GameObject* coin = ObjectPool::Instance().CreateObject(coinTemplate);
        if (!coin) {
            continue;
        }
        Engine::Transform& node = coin->transform();
        node.SetParent(parent, false);
        node.localPosition = start_position;
        node.localScale = Engine::Vector3(0.2f);
        Engine::Ref<Engine::Image> image = coin->GetComponentInChildren<Engine::Image>(true);
        if (image) {
            // Fully transparent until its turn, because every coin is placed at the start position
            // right away.
            image->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        }
        Engine::Ref<Engine::GameObject> coinRef(coin);

        Engine::Sequence& appearance = Engine::Tweens::NewSequence();
        // The scale steps take 0.2 + 0.7 + 0.1 of move_time, so the coin is switched off 0.04
        // seconds after the flight ends. With move_time 1 and startTime 0 it lands at 1.00 and
        // goes at 1.04, still active when goalFunc runs.
        appearance.AppendInterval(startTime + 0.04f)
            .AppendCallback({coin,
                [image] {
                    if (image) {
                        image->color = Engine::Color::White();
                    }
                }})
            .Append(Engine::Tweens::Scale(node, 0.8f, 0.2f * move_time))
            .AppendInterval(0.7f * move_time)
            .Append(Engine::Tweens::Scale(node, 0.5f, 0.1f * move_time))
            .AppendCallback(Engine::Bind(coin, [coinRef] {
                if (coinRef) {
                    coinRef->SetActive(false);
                }
            }));
        appearance.SetLink(*coin);

        // The highest index has the latest start, given a create_interval that is not negative,
        // and all flights last equally long.
        const bool last = i == count - 1;
        Engine::Sequence& flight = Engine::Tweens::NewSequence();
        flight.AppendInterval(startTime)
            .AppendCallback({coin, [startFunc] { startFunc(); }})
            .Append(Engine::Tweens::LocalPath(node, {control, end_position}, move_time, 10)
                        .SetEase(Engine::Ease::Type::InCubic))
            .AppendCallback(Engine::Bind(coin, [goalFunc, finishFunc, last] {
                goalFunc();
                if (last) {
                    finishFunc();
                }
            }));
        flight.SetLink(*coin);
    }
}

} // namespace Client::Framework
