/*
 * Moves a cloud across a band measured once in Awake, so a later zoom changes neither its path nor
 * the point where it is destroyed.
 */
#include "world/CloudScript.h"

#include "platform/base/Random.h"
#include "platform/engine/Scene.h"

void CloudScript::Awake() {
    const Camera& camera = scene().world().camera;
    camWidth = camera.orthographicSize * camera.aspect();
    speed = Random::Range(minSpeed, maxSpeed);
    WorldObject& cloud = *gameObject();
    cloud.position = {-camWidth - buffer, Random::Range(minY, maxY), cloud.position.z};
}

void CloudScript::Update(float dt) {
    WorldObject& cloud = *gameObject();
    cloud.position.x += speed * dt;
    if (cloud.position.x - buffer > camWidth) scene().world().Destroy(cloud);
}
