#pragma once
// The boosts screen refreshes its list while shown.
class UIBoosts {
public:
    static inline bool showBoosts = false;
};
