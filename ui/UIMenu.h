#pragma once
// The main menu. The red marks draw the player to a screen with something new; the matching
// menu button and a new game clear them.
class UIMenu {
public:
    static inline bool showRedInfoTown = false;
    static inline bool showRedInfoTownInfo = false;
    static inline bool showRedInfoTownResources = false;
    static inline bool showRedInfoQuest = false;  // no mark of its own; only a new game clears it
    static inline bool showRedInfoBuild = false;
    static inline bool showRedInfoResearch = false;
    static inline bool showRedInfoHeroes = false;
    static inline bool showRedInfoBoosts = false;
    static inline bool showRedInfoShop = false;
};
