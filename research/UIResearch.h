#pragma once
// The research screen refreshes its tree while shown.
class UIResearch {
public:
    static inline bool showResearchPanel = false;
};
