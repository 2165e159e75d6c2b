#pragma once
// A carrier: walking out of a building's area it takes goods from the building's own stock, and
// walking into the building those goods are meant for it hands them to the town's storages.
// Nothing it carries is lost: a second pickup adds to the load, what a full storage does not
// take stays on the carrier for its next visit, and a carrier sent off duty or a game that
// pauses puts the load back into the stock it came from, so the save holds it.
#include <vector>

#include "platform/engine/Component.h"
#include "state/ContentDefinitions.h"

class Building;

struct CarriedGoods {
    ScriptableItemAndAmount goods;
    int fromBuilding = -1;  // index in Global::buildings of the stock it was taken from
};

class ResourceMove : public Component {
public:
    std::vector<CarriedGoods> resources;  // the load
    const ScriptableBuilding* moversTarget = nullptr;  // where the load goes; none when empty
    int resourcesMoveAmount = 100;  // capacity before research

    // Research raises the capacity by its weight bonus.
    int64_t Capacity() const;
    int64_t Carried() const;

    // Takes what fits from the building's own stock, last mined resource first.
    void Pickup(const Building& building);
    // Hands the load to the storages when the building is its target.
    void Deliver(Building& building);
    // Puts the load back into the stocks it was taken from.
    void ReturnLoad();

    void OnTriggerExit2D(Collider2D& other) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnDisable() override { ReturnLoad(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { ReturnLoad(); }

private:
    Building* BuildingOf(Collider2D& other) const;
};

// "+40 Wood": what a storage shows when goods arrive.
std::string ArrivalText(const ScriptableItem& item, int64_t amount);
