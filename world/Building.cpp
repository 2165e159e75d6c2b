#include "world/Building.h"

#include "buildings/Construction.h"
#include "platform/world/WorldObject.h"
#include "state/Global.h"
#include "ui/ContentLanguage.h"

const Sprite* MapPictureForStage(const ScriptableBuilding& building, const Buildings& record, bool areasCleared) {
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
    WorldObject* object = gameObject();
    const Buildings& record = Global::buildings[indexInGlobalList];
    if (object->spriteRenderer)
        object->spriteRenderer->sprite = MapPictureForStage(*building, record, Global::ClearTheAreas());
    if (object->textRenderer)
        ContentLanguage::Apply(object->textRenderer->text, building->nameEng, building->nameRus);
}
