/*
 * Runs a routine from Start that makes a cloud, waits delay seconds and repeats until spawnClouds
 * is false.
 */
#include "world/CloudManagerScript.h"

#include "platform/base/Random.h"
#include "platform/engine/Scene.h"

void CloudManagerScript::Start() {
    StartRoutine(SpawnClouds());
}

Routine CloudManagerScript::SpawnClouds() {
    while (spawnClouds) {
        if (!clouds.empty())
            SpawnCloud(clouds[static_cast<size_t>(Random::Range(0, static_cast<int>(clouds.size())))]);
        co_await WaitForSeconds{delay};
    }
}

void CloudManagerScript::SpawnCloud(const CloudTemplate& cloud) {
    WorldObject& object = scene().world().Create("cloud");
    SpriteRenderer& renderer = object.spriteRenderer.emplace();
    // Points into clouds, so the vector must not change while a cloud made from it still exists.
    renderer.sprite = &cloud.sprite;
    renderer.size = cloud.size;
    renderer.sortingOrder = sortingOrder;
    renderer.color = {1, 1, 1, 0.8f};  // names below stay readable
    scene().Attach<CloudScript>(object, cloud.drift);
}
