#pragma once
// Sends a cloud across the sky every few seconds, of a kind picked at random.
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/base/Math.h"
#include "world/CloudScript.h"

struct CloudTemplate {
    Sprite sprite;
    Vec2 size{3, 1.5f};  // world units
    CloudSettings drift;
};

class CloudManagerScript : public Component {
public:
    static inline bool spawnClouds = true;
    static constexpr int sortingOrder = 2000;  // over the buildings and their labels

    std::vector<CloudTemplate> clouds;
    float delay = 8;  // seconds between two clouds

    void Start() override;

private:
    Routine SpawnClouds();
    void SpawnCloud(const CloudTemplate& cloud);
};
