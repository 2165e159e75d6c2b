#pragma once
// The town screen. Its tabs refresh their lists every frame only while their flag is set;
// the menu sets and clears the flags.
class UITown {
public:
    static inline bool showInfo = false;
    static inline bool showResources = false;
    static inline bool showInstruments = false;
    static inline bool showQuests = false;
};
