#pragma once
// The heroes screen refreshes its list while shown.
class UIPeoples {
public:
    static inline bool showHeroes = false;
};
