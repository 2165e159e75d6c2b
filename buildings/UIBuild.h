#pragma once
// The building screen: the build list and the building info panel refresh while shown.
class UIBuild {
public:
    static inline bool showBuilding = false;
    static inline bool showBuildingInfo = false;
};
