#include "world/Building.h"

#include <cmath>

#include "buildings/Construction.h"
#include "platform/engine/Scene.h"
#include "platform/world/WorldObject.h"
#include "state/Global.h"
#include "ui/ContentLanguage.h"

const Sprite* MapPictureForStage(const ScriptableBuilding& building, const Buildings& record,
                                 bool areasCleared) {
    if (record.level >= 1) return building.endOfConstruction;
    if (record.buildComplete) {
        // The middle stage shows once 40 % of the first construction has passed.
        const bool pastMiddle = static_cast<double>(building.buildTime.multiplier) * 0.6 > record.time;
        return pastMiddle && building.middleOfConstruction ? building.middleOfConstruction
                                                           : building.startOfConstruction;
    }
    return areasCleared ? building.startOfConstruction : building.spriteBurn;
}

void Building::SetBuilding() {
    if (!building) return;
    indexInGlobalList = Global::FindBuildingIndexInGlobalList(building->name);
    if (indexInGlobalList == -1) return;
    const Buildings& record = Global::buildings[indexInGlobalList];
    WorldObject* object = gameObject();
    if (object->spriteRenderer)
        object->spriteRenderer->sprite = MapPictureForStage(*building, record, Global::ClearTheAreas());
    if (label && label->textRenderer)
        ContentLanguage::Apply(label->textRenderer->text, building->nameEng, building->nameRus);
}

Building& CreateBuildingOnMap(Scene& scene, const MapPlace& place) {
    World& world = scene.world();
    WorldObject& object = world.Create(place.building->name);
    object.position = {place.position.x, place.position.y, 0};
    SpriteRenderer& renderer = object.spriteRenderer.emplace();
    renderer.size = {Building::side, Building::side};
    // Lower on the map draws in front.
    renderer.sortingOrder = static_cast<int>(std::lround(-place.position.y * 10));
    object.AddCollider({Building::side, Building::side});

    WorldObject& label = world.Create("label", &object);
    label.position = {0, -Building::side / 2 - 0.1f, 0};
    TextRenderer& text = label.textRenderer.emplace();
    text.text = place.building->nameEng;
    text.height = 0.24f;
    text.color = {1, 0.97f, 0.88f, 1};
    text.sortingOrder = 1000;  // names stay readable over the pictures

    Building& building = scene.Attach<Building>(object);
    building.building = place.building;
    building.label = &label;
    return building;
}
